/*
 * Adds a glowing cube of higher price to the collectables that a resource tile drops. Its two
 * materials are made once on creation, and a drop that activates the attribute picks one of them
 * by the tile's price boost. The cube then goes out through the common drop function, onto the
 * track node that came with the event.
 */
#include "progression/abilities/PerfectCubeAttributeHandler.h"

#include "engine/render/Material.h"
#include "progression/abilities/AbilitiesConfig.h"
#include "progression/events/ResourceTileEventBus.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/collectables/CollectablesDrop.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

namespace {

std::shared_ptr<Material> GlowingMaterial(Color color)
{
    std::shared_ptr<Material> material = Material::Lit(color);
    material->SetColor("_GlowColor", Config<AbilitiesConfig>().perfectCube.glow);
    return material;
}

} // namespace

void PerfectCubeAttributeHandler::OnCreate()
{
    const PerfectCubeConfig& config = Config<AbilitiesConfig>().perfectCube;
    // Both materials are built before the subscription below, so the first drop already finds
    // them.
    defaultCollectableMaterial = GlowingMaterial(config.defaultColor);
    boostCollectableMaterial = GlowingMaterial(config.boostColor);
    ResourceTileEventBus::Shared().OnCollectablesDropped.Subscribe(*this,
                                                                   &PerfectCubeAttributeHandler::OnCollectablesDrop);
}

void PerfectCubeAttributeHandler::OnCollectablesDrop(const ResourceTile& tile, TrackNode& node) const
{
    if (const UniqueAttributeData* data = TryActivateAttribute())
        DropPerfectCube(*data, tile, node);
}

void PerfectCubeAttributeHandler::DropPerfectCube(const UniqueAttributeData& data, const ResourceTile& tile,
                                                  TrackNode& node) const
{
    // A multiplier of 1 means no boost and counts as 0, so a value of 2 gives a factor of 0 + 2 +
    // 1 = 3. With a multiplier of 2 it is 2 + 2 + 1 = 5, as the boost is added and does not
    // multiply the value.
    const int boost = tile.CollectablesPriceMultiplayer == 1 ? 0 : tile.CollectablesPriceMultiplayer;
    const float factor = static_cast<float>(boost) + data.StatModificationData.Value + 1;
    const auto& material = tile.IsCollectablesPriceBoostEnabled ? boostCollectableMaterial : defaultCollectableMaterial;
    CollectableResourcesConfig& tiers = CollectableResourcesConfig::Shared();
    // The tier passed here does not depend on the price, so a costlier cube does not get a higher
    // one.
    DropCollectable(node, tiers.MinTier(), tile.CollectablePrice * factor, material, tiers, true);
}

} // namespace sawline
