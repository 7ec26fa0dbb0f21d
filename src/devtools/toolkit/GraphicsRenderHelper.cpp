/*
 * Gathers matrices, floats and colours into batches, keyed by mesh, material and submesh, then
 * hands each batch that has matrices to one instanced draw. Rendering changes nothing, so the same
 * instances are drawn again until they are cleared.
 */
#include "devtools/toolkit/GraphicsRenderHelper.h"

#include "engine/render/InstancedDraws.h"

namespace sawline::Peltwick {

void GraphicsRenderHelper::AddMatrix(const MaterialList& materials, const std::shared_ptr<const Mesh>& mesh,
                                     const Mat4& matrix)
{
    // The place in the list doubles as the submesh index: materials[2] draws submesh 2.
    for (int i = 0; i < std::ssize(materials); ++i)
        AddMatrix({mesh, materials[i], i}, matrix);
}

void GraphicsRenderHelper::AddMatrix(const MeshRenderArgs& args, const Mat4& matrix)
{
    batches[args].matrices.push_back(matrix);
}

void GraphicsRenderHelper::AddFloat(const MeshRenderArgs& args, const std::string& name, float value)
{
    batches[args].floats[name].push_back(value);
}

void GraphicsRenderHelper::AddColor(const MeshRenderArgs& args, const std::string& name, Color value)
{
    batches[args].colors[name].push_back(value);
}

void GraphicsRenderHelper::Render() const
{
    for (const auto& [args, instances] : batches) {
        // A cleared batch stays in the map with empty lists, so it has to be passed over here, as
        // does one that got values but no matrix.
        if (instances.matrices.empty())
            continue;
        InstancedDraws::Options options{.submesh = static_cast<size_t>(args.SubmeshIndex)};
        for (const auto& [name, values] : instances.floats)
            if (!values.empty())
                options.block.SetInstanceFloats(name.c_str(), values);
        for (const auto& [name, values] : instances.colors)
            if (!values.empty())
                options.block.SetInstanceColors(name.c_str(), values);
        InstancedDraws::Draw(args.Mesh, args.Material, instances.matrices, std::move(options));
    }
}

void GraphicsRenderHelper::Clear()
{
    // The keys stay too, and with them the shared ownership of their meshes and materials.
    for (auto& [args, instances] : batches) {
        instances.matrices.clear();
        for (auto& [name, values] : instances.floats)
            values.clear();
        for (auto& [name, values] : instances.colors)
            values.clear();
    }
}

} // namespace sawline::Peltwick
