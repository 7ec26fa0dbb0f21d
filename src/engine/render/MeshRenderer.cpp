/*
 * Connects a scene object to the draw list: each submission passes on the mesh, its materials and
 * the object's current matrix, and the list decides what is seen.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace sawline {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)), materials{std::move(material)}
{
    if (this->mesh && this->mesh->Submeshes().size() > 1)
        materials.assign(this->mesh->Submeshes().size(), materials.front());
}

// Each slot gets a copy of its own, even where two shared a material. Another call copies again,
// so pointers kept from an earlier one no longer affect this renderer.
const MaterialList& MeshRenderer::CopyMaterials()
{
    for (auto& material : materials)
        material = material->Copy();
    return materials;
}

Bounds MeshRenderer::WorldBounds() const
{
    return Transformed(mesh ? mesh->LocalBounds() : Bounds(), GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list)
{
    // The block is passed by address, so this renderer has to outlive the drawing of the list.
    if (mesh)
        list.AddMesh(*mesh, materials, GetTransform().LocalToWorld(), &propertyBlock, castsShadows, receivesShadows);
}

} // namespace sawline
