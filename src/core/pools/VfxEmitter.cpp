/*
 * Takes a parked or new effect from the scene's pool and places it while it is still inactive. It
 * is switched on last, so that it starts at the spawn position.
 */
#include "core/pools/VfxEmitter.h"

#include "core/pools/VfxPool.h"

namespace sawline::VfxEmitter {

PoolableVfx& Emit(VfxType vfxType, Vec3 spawnPosition, Vec3 impulseOrigin, std::function<void(PoolableVfx&)> onComplete)
{
    PoolableVfx& effect = *Ref<PoolableVfx>(VfxPool::Instance()->Get(vfxType));
    effect.SetCompletionCallback(std::move(onComplete));
    if (effect.EmissionType == VfxSpawnType::RotateWithImpulse)
        EmitRotatedByImpulse(effect.GetTransform(), spawnPosition, impulseOrigin);
    else
        effect.GetTransform().SetPosition(spawnPosition);
    effect.Object().SetActive(true);
    return effect;
}

void EmitRotatedByImpulse(Transform& vfxTransform, Vec3 spawnPosition, Vec3 impulseOrigin)
{
    constexpr float uprightness = 0.8f;
    vfxTransform.SetPosition(spawnPosition);
    // The blend runs from the direction towards the impulse to straight up: an impulse due
    // sideways, (1, 0, 0), gives (0.2, 0.8, 0), about 14 degrees off upright.
    vfxTransform.SetUp(Lerp(Normalized(impulseOrigin - spawnPosition), Axis::up, uprightness));
}

} // namespace sawline::VfxEmitter
