/*
 * Runs the life of a mineable cell. A hit goes through SetDamage, which lowers the deposit,
 * reports progress, drops the units now due, and then either starts the destruction or plays a
 * reaction. Destruction pays out by resource type and lets the visual, if there is one, decide
 * when Destroy empties the cell. A fire is a routine on the locomotive that calls the same
 * SetDamage at intervals. Shared references keep the tile alive meanwhile, because the grid may
 * let go of it midway.
 */
#include "world/tiles/ResourceTile.h"

#include "engine/math/Random.h"
#include "progression/events/ResourceTileEventBus.h"
#include "progression/features/FeaturesUnlocker.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"
#include "progression/stats/VisualizationType.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/loot/LootParticlesEmitter.h"
#include "train/riders/BaseTrackUser.h"
#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/collectables/CollectablesDrop.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

constexpr float burnVfxOverrun = 0.75f; // seconds that the flames are given beyond the fire's duration
constexpr float burnFadeDuration = 1;
constexpr float burnJitter = 0.1f; // as a share of the time between two hits
constexpr int goldParticlesCount = 12;
constexpr double nitroFuelAmount = 10;

bool Has(std::span<const VisualizationType> types, VisualizationType type)
{
    return std::ranges::find(types, type) != types.end();
}

void EmitLoot(const IResourceTileVisual& source, LootParticlePresetType preset, LootType type, int count, double each)
{
    const Transform& transform = source.GetTransform();
    LootParticlesEmitter::Instance->Emit(
        {preset, transform.Rotation(), transform.Position(), {{type, count}}, {{type, each}}});
}

} // namespace

ResourceTile::ResourceTile(GridGeneric& grid, Vec2Int coords, const ResourceTileStats& stats,
                           const ResourceTileBlueprint& blueprint,
                           CollectableResourcesConfig& collectableResourcesConfig)
    : GridObject(grid, coords, cellKind),
      Level(stats.level),
      CollectablePrice(stats.collectablePrice),
      deposit(stats.hp, stats.hpMax, stats.maxCollectablesAmount),
      resourceType(stats.resourceType),
      additionalOptions(stats.additionalOptions),
      collectableResourcesConfig(collectableResourcesConfig),
      isBlock(blueprint.isBlock),
      isRestrictDamageToFirstWagon(blueprint.isRestrictDamageToFirstWagon)
{
    // A tile that starts out damaged reports the missing share at once: 30 of 120 hit points left
    // count as 0.75.
    if (stats.hp < stats.hpMax)
        ProgressTracker::Find()->OnResourceDamaged(static_cast<float>((stats.hpMax - stats.hp) / stats.hpMax));
}

void ResourceTile::AttachVisual(std::shared_ptr<IResourceTileVisual> newVisual)
{
    visual = std::move(newVisual);
    deposit.UpdateVisualStage(*visual);
}

Vec3 ResourceTile::GetTopPosition() const
{
    return visual ? visual->GetTopPosition() : GetPosition();
}

Vec3 ResourceTile::GetPosition() const
{
    return visual ? visual->GetTransform().Position() : GridGeneric::GetWorldPositionCentered(coords);
}

bool ResourceTile::SetDamage(TrackNode& sender, double damage, DamageType damageType,
                             std::span<const VisualizationType> visualizationTypes)
{
    // A destroyed tile can stay in the grid until its visual has finished; further hits end here,
    // without drops, events or a second destruction.
    if (Hp() <= 0)
        return true;
    // Without this reference, a Destroy within this call could free the tile while
    // HandleDestruction still has to read coords.
    const std::shared_ptr<ResourceTile> keptAlive = Share(*this);

    // From here on, damage is what was really taken, so overkill is not counted as progress: a hit
    // of 50 on a tile with 30 of 120 hit points reports 30 / 120 = 0.25.
    damage = deposit.TakeDamage(damage);
    if (damage > 0) {
        ProgressTracker::Find()->OnResourceDamaged(static_cast<float>(damage / MaxHp()));
        grid.SendUpdateNotification(coords);
    }
    const Vec3 origin = sender.Center();
    const bool isCrit = Has(visualizationTypes, VisualizationType::ResourceCritEffect);
    const bool isHeavy = Has(visualizationTypes, VisualizationType::HighDamageEffects);
    if (visual)
        ShowImpact(origin, isCrit || isHeavy);
    DropDueCollectables(sender);

    if (Hp() <= 0) {
        HandleDestruction(origin, damageType);
        return true;
    }
    if (damageType != DamageType::Effect) {
        ResourceTileEventBus::Shared().TriggerDamageReceivedEvent(*this, damage);
        // BurnDown deals Effect damage, which does not get here, so the fire's own hits leave its
        // colour alone.
        if (isBurning && visual)
            visual->SetWhiteBurnColor();
    }
    if (visual)
        ShowReaction(origin, isCrit, isHeavy);
    return false;
}

void ResourceTile::DropDueCollectables(TrackNode& node)
{
    if (resourceType != ResourceTypeID::Default || deposit.GetCollectablesDropAmount() < 1)
        return;
    // Raised before the units are taken and the price is read, so a handler still sees the amount
    // due, and a price that it sets counts for this drop.
    ResourceTileEventBus::Shared().TriggerDropCollectablesEvent(*this, node);
    const auto pickMaterial = [&] { return visual ? visual->CollectableMaterialRandom() : nullptr; };
    DropCollectables(node, deposit.TakeDueCollectables(), CollectablePrice * CollectablesPriceMultiplayer, pickMaterial,
                     collectableResourcesConfig);
}

// Needs a visual, as ShowReaction does; SetDamage checks before calling either.
void ResourceTile::ShowImpact(Vec3 origin, bool hasShockwave)
{
    visual->PlayHitSfx();
    // These two stay whole for an ending of their own.
    if (resourceType != ResourceTypeID::Firework && resourceType != ResourceTypeID::WoodenBox)
        deposit.UpdateVisualStage(*visual);
    if (hasShockwave)
        visual->PlayShockwaveEffect(origin);
}

void ResourceTile::ShowReaction(Vec3 origin, bool isCrit, bool isHeavy)
{
    TileAnimationType animation = visual->AnimationType();
    if (isHeavy)
        animation = TileAnimationType::Bend;
    else if (isCrit)
        animation = isBlock ? TileAnimationType::BlockCrit : TileAnimationType::DefaultCrit;
    visual->PlayInteractionEffect(origin);
    visual->Animate(animation, origin, nullptr);
}

void ResourceTile::HandleDestruction(Vec3 origin, DamageType damageType)
{
    if (resourceType == ResourceTypeID::Gold)
        HandleGoldDestruction();
    else if (resourceType == ResourceTypeID::Nitro)
        HandleNitroDestruction();
    else if (resourceType == ResourceTypeID::Firework && visual)
        HandleFireworkDestruction();

    if (visual) {
        // Until then the grid owns the tile, unless a cheat overwrites its cell.
        visual->HandleDestruction(origin, [self = std::weak_ptr(Share(*this))] {
            if (const std::shared_ptr<ResourceTile> tile = self.lock())
                tile->Destroy();
        });
    } else {
        Destroy();
    }
    if (damageType != DamageType::Effect)
        ResourceTileEventBus::Shared().TriggerDestroyEvent(coords);
}

void ResourceTile::HandleFireworkDestruction()
{
    visual->StopAnimation();
    // The callback holds the visual, not the tile, so the rocket can burst even after the tile has
    // left the grid.
    visual->Animate(TileAnimationType::Fly, Vec3(0), [rocket = visual] {
        rocket->Disable();
        rocket->PlayFireworkEffect();
    });
}

void ResourceTile::HandleGoldDestruction() const
{
    // The full price is split among the particles: a total of 120 makes 12 particles of 10. The
    // visual's transform gives the place, so without a visual nothing is emitted.
    if (visual)
        EmitLoot(*visual, LootParticlePresetType::ResourceTile, LootType::Gold, goldParticlesCount,
                 TotalPrice() / goldParticlesCount);
}

void ResourceTile::HandleNitroDestruction()
{
    if (visual)
        EmitLoot(*visual, LootParticlePresetType::Nitro, LootType::Nitro, 1, nitroFuelAmount);
    // Outside the check above, so the unlock does not depend on a visual.
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
}

void ResourceTile::Destroy()
{
    // The grid may hold the last reference to this tile.
    const CollectableResourcesConfig& collectables = collectableResourcesConfig;
    // Read now, because Place may free this tile; after that call only locals and statics may be
    // used.
    const bool isBox = resourceType == ResourceTypeID::WoodenBox;
    grid.Place<EmptyTile>(coords);
    AnalyticsHandler::ReportGlobalProgress(collectables);
    if (isBox && LevelTracker::ActiveLevel() == 1)
        AnalyticsHandler::ReportBoxDestroyedOfferwall();
}

void ResourceTile::Burn(BaseTrackUser& locomotive, const BurningData& burningData)
{
    if (!isBurning)
        locomotive.StartTask(BurnDown(locomotive, burningData, Share(*this)));
}

// The parameters are taken by value, since the routine goes on after Burn has returned. keptAlive
// holds the tile until the fire ends, even if its cell is replaced.
Routine ResourceTile::BurnDown(Ref<BaseTrackUser> locomotive, BurningData burningData,
                               [[maybe_unused]] std::shared_ptr<ResourceTile> keptAlive)
{
    isBurning = true;
    if (visual)
        visual->PlayBurnVfx(burningData.Duration + burnVfxOverrun);

    // Four calls in 2 seconds come about 0.5 seconds apart, or 0.45 to 0.55 with the jitter.
    const float delay = burningData.Duration / static_cast<float>(burningData.DamageCallsCount);
    // Rounded up, so the sum can exceed TotalDamage: 10 in 4 calls makes 3 each, 12 together.
    const double damagePerCall = std::ceil(burningData.TotalDamage / burningData.DamageCallsCount);
    int callsLeft = burningData.DamageCallsCount;
    for (; callsLeft > 0 && Hp() > 0; --callsLeft) {
        co_await Seconds(delay * (1 + Random::Range(-burnJitter, burnJitter)));
        SetDamage(*locomotive->ActiveNode(), damagePerCall, DamageType::Effect);
    }
    // Calls are left over only when the tile broke before the last one; then the fade is skipped
    // and the flames are released at once.
    if (callsLeft <= 0) {
        if (visual)
            visual->StopBurnVfx();
        co_await Seconds(burnFadeDuration);
    }

    if (visual)
        visual->ReleaseBurnVfx();
    // Cleared before the event, so a handler may set the tile on fire again.
    isBurning = false;
    OnBurnFinished.Raise(*this);
}

} // namespace sawline
