#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/ShapeBaker.h"

namespace sawline {

class SceneObject;

// A file of data/models in one set of colours, ready to be put into scenes. All its copies share their meshes.
class Model {
public:
    // Reads data/models/<name>.json and bakes it. With a palette, which is a level's own, the model lasts only as long
    // as the scene. Without one it lasts while something in a scene shows it: one that nothing showed when a scene
    // ended, such as a piece of the field that was left, is read again at its next use. Throws a DataError.
    static const Model& Load(std::string_view name, const Palette& palette = {});

    Model(std::string_view name, const Palette& palette);

    // Adds the nodes as scene objects, with a MeshRenderer on each that has shapes, and returns the topmost.
    SceneObject& Build(SceneObject& parent, const std::shared_ptr<Material>& material = Material::Standard()) const;

    // All that is not hidden, in one piece: cheaper for what has no moving parts.
    const std::shared_ptr<const Mesh>& AsMesh() const { return whole; }

    // The mesh of each of the topmost node's children, hidden or not, for a renderer that shows one of them at a time.
    const std::vector<std::shared_ptr<const Mesh>>& ChildMeshes() const { return childMeshes; }

    // Whether anything besides the model itself holds one of its meshes, such as a renderer in a scene.
    bool IsInUse() const;

private:
    struct Node {
        Node(const ModelNode& record, const ShapeBaker& baker);
        SceneObject& Build(SceneObject& parent, const std::shared_ptr<Material>& material) const;

        const ModelNode* record;
        std::string name;
        std::shared_ptr<const Mesh> mesh;
        std::vector<Node> children;
    };

    Model(std::string_view name, const ShapeBaker& baker);

    Node root;
    std::shared_ptr<const Mesh> whole;
    std::vector<std::shared_ptr<const Mesh>> childMeshes;
};

} // namespace sawline
