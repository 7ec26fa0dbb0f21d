#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sawline {

// Shows a mesh at its object's place. Renderers that share mesh and material, and have no property block, are drawn
// together in one call.
class MeshRenderer : public Drawable {
public:
    // Gives the material to every submesh.
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = {},
                          std::shared_ptr<Material> material = Material::Standard());

    std::shared_ptr<const Mesh> mesh;
    // One per submesh; the last one also serves any submeshes beyond it.
    MaterialList materials;
    PropertyBlock propertyBlock;
    bool castsShadows = true;
    // Off saves a third of the cost, and is not missed where nothing nearby casts any.
    bool receivesShadows = true;

    // Replaces the materials with copies that only this renderer uses, and returns those.
    const MaterialList& CopyMaterials();

    Bounds WorldBounds() const;

private:
    void Submit(DrawList& list) override;
};

} // namespace sawline
