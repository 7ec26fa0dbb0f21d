/*
 * Bakes named models into meshes, caches them, and builds scene objects from them. Load is the way
 * in: it finds or bakes a model for a name and palette, after clearing out old ones when the scene
 * has changed. A model holds a tree of nodes with their own meshes, and one mesh of the whole
 * tree. Built objects share the nodes' meshes, and IsInUse relies on that sharing.
 */
#include "engine/render/model/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <map>

namespace sawline {

namespace {

// Slots that the plainer shapes leave out still get a submesh, an empty one.
std::shared_ptr<const Mesh> MeshOf(SlotGeometry shapes, SlotGeometry plainer)
{
    // Both meshes end up with the same number of submeshes, so an index for one fits the other.
    plainer.resize(shapes.size());
    return std::make_shared<const Mesh>(std::move(shapes), std::make_shared<const Mesh>(std::move(plainer)));
}

} // namespace

const Model& Model::Load(std::string_view name, const Palette& palette)
{
    static std::map<std::string, Model> plain;
    static std::map<std::string, Model> recolored;
    static int sceneOfLoads = 0;
    // True once per change of scene, at the first Load after it. References from earlier calls may
    // end here, while meshes that others share live on.
    if (std::exchange(sceneOfLoads, Scenes::LoadCount()) != Scenes::LoadCount()) {
        recolored.clear();
        // What only the last scene showed, such as the pieces of its field, goes with it.
        std::erase_if(plain, [](const auto& loaded) { return !loaded.second.IsInUse(); });
    }

    std::string key(name);
    // The same name with other colours must be another entry.
    for (const auto& [colorName, color] : palette)
        key += ' ' + colorName + color.ToHex();
    // The model is baked only if the key is new. A map does not move its entries, so adding others
    // leaves the reference valid.
    return (palette.empty() ? plain : recolored).try_emplace(key, name, palette).first->second;
}

Model::Model(std::string_view name, const Palette& palette) : Model(name, ShapeBaker(name, palette)) {}

Model::Model(std::string_view name, const ShapeBaker& baker)
    : root(baker.File(), baker), whole(MeshOf(baker.BakeTree(baker.File()), baker.ForShadows().BakeTree(baker.File())))
{
    // "props/barrel" becomes "barrel". Without a slash, rfind gives npos, which plus one wraps to
    // 0 and keeps the whole name.
    if (root.name.empty())
        root.name = name.substr(name.rfind('/') + 1);
    for (const Node& child : root.children)
        childMeshes.push_back(child.mesh);
}

// Compares each mesh's use count with the number of pointers the model itself holds. A child's
// mesh is held by its node and by childMeshes, which makes two; a count of three means that
// someone else has it.
bool Model::IsInUse() const
{
    std::vector<const Mesh*> held{whole.get()};
    for (const std::shared_ptr<const Mesh>& mesh : childMeshes)
        held.push_back(mesh.get());
    const auto holdNodes = [&](const auto& self, const Node& node) -> void {
        held.push_back(node.mesh.get());
        for (const Node& child : node.children)
            self(self, child);
    };
    holdNodes(holdNodes, root);

    const auto sharedElsewhere = [&](const auto& self, const Node& node) -> bool {
        // A node without shapes has no mesh to compare, but its children are still searched.
        return (node.mesh && node.mesh.use_count() > std::ranges::count(held, node.mesh.get())) ||
               std::ranges::any_of(node.children, [&](const Node& child) { return self(self, child); });
    };
    return whole.use_count() > std::ranges::count(held, whole.get()) || sharedElsewhere(sharedElsewhere, root);
}

SceneObject& Model::Build(SceneObject& parent, const std::shared_ptr<Material>& material) const
{
    return root.Build(parent, material);
}

// Keeps a pointer to the record, which Build reads later, so the record must outlive the node.
Model::Node::Node(const ModelNode& record, const ShapeBaker& baker) : record(&record), name(record.name)
{
    const ShapeBaker scaled = baker.Scaled(record.scale);
    if (!record.shapes.empty())
        mesh = MeshOf(scaled.BakeShapes(record), scaled.ForShadows().BakeShapes(record));
    for (size_t i = 0; i < record.nodes.size(); ++i)
        children.emplace_back(record.nodes[i], scaled.Inside(fmt::format("nodes[{}]", i)));
}

SceneObject& Model::Node::Build(SceneObject& parent, const std::shared_ptr<Material>& material) const
{
    SceneObject& object = parent.AddChild(name);
    object.GetTransform().SetLocalPosition(record->at);
    object.GetTransform().SetLocalEulerAngles(record->turn);
    object.GetTransform().SetLocalScale(record->scale);
    object.SetActive(!record->hidden);
    // A node without shapes gets no renderer, and only places its children.
    if (mesh)
        object.Add<MeshRenderer>(mesh, material).castsShadows = record->castsShadows;
    for (const Node& child : children)
        child.Build(object, material);
    return object;
}

} // namespace sawline
