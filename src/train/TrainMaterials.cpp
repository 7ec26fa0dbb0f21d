/*
 * Hands out one shared train material per tint, created on first request and then kept in a static
 * map under the tint's hex string.
 */
#include "train/TrainMaterials.h"

#include "engine/render/Material.h"

namespace sawline {

const std::shared_ptr<Material>& TrainMaterial(Color tint)
{
    static std::map<std::string, std::shared_ptr<Material>> materials;
    std::shared_ptr<Material>& material = materials[tint.ToHex()];
    if (!material) {
        material = std::make_shared<Material>("train");
        material->SetMainColor(tint);
    }
    return material;
}

} // namespace sawline
