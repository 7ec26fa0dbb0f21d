/*
 * Spends one TNT and throws it at the spot that Aim picks. Launch works out the arc and the
 * affected tiles at the moment of the throw and passes both to a bundle from TNTPool, which
 * carries on by itself. BuildTNTLauncher adds the pool that Launch draws from.
 */
#include "train/tnt/TNTLauncher.h"

#include "core/audio/AudioService.h"
#include "persistence/wallet/Inventory.h"
#include "train/locomotive/Locomotive.h"
#include "train/tnt/TNTConfig.h"
#include "world/expansion/GridUpdater.h"
#include "world/grid/GridGeneric.h"

namespace sawline {

TNTLauncher::TNTLauncher(GridUpdater& gridUpdater, Locomotive& locomotive)
    : gridUpdater(gridUpdater), locomotive(locomotive)
{
}

void TNTLauncher::Launch()
{
    AudioService::Instance->PlaySfx(SfxTypeID::Whoosh1);
    Inventory::Shared().tnt.Add(-1, "tnt_launcher");

    const auto& config = Config<TNTConfig>();
    const ExplosionArea area = Aim();
    const Vec3 start = locomotive->GetTransform().Position() + config.launchPointOffset;
    const Vec3 target = GridGeneric::GetWorldPositionCentered(area.center) + config.targetPositionOffset;
    TNTPool::Instance()->Get().Setup(CalculateLaunchData(start, target, config.launchHeight, config.gravity),
                                     GetResourceTilesInExplosionRadius(locomotive->Grid(), area, start), *locomotive);
    OnTNTLaunched.Raise();
}

ExplosionArea TNTLauncher::Aim() const
{
    const auto& config = Config<TNTConfig>();
    return AimExplosion(*gridUpdater, *locomotive->ActiveNode(), config.launchDistance, config.explosionRadius);
}

TNTLaunchData TNTLauncher::CalculateLaunchData(Vec3 start, Vec3 target, float height, float gravity)
{
    const Vec3 way = target - start;
    // Time to rise to the peak plus time to fall from there to the target. The height counts from
    // the start and must be neither negative nor below way.y, or a root gets a negative argument.
    // With gravity -10, height 5 and a target level with the start, both parts are 1 second and
    // the upward speed is 10.
    const float time = std::sqrt(-2 * height / gravity) + std::sqrt(2 * (way.y - height) / gravity);
    return {start, {way.x / time, std::sqrt(-2 * gravity * height), way.z / time}, gravity, time};
}

TNTLauncher& BuildTNTLauncher(SceneObject& root, GridUpdater& gridUpdater, Locomotive& locomotive)
{
    root.AddChildWith<TNTPool>("TNTPool", BuildTNT, 2);
    return root.AddChildWith<TNTLauncher>("TNTLauncher", gridUpdater, locomotive);
}

} // namespace sawline
