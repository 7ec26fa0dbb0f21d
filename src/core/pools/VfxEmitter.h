#pragma once

#include "core/pools/PoolableVfx.h"

namespace sawline {

// Plays the pooled effects at points of the world.
namespace VfxEmitter {

// The callback runs when the effect returns to the pool, which one that does not loop does by itself.
PoolableVfx& Emit(VfxType vfxType, Vec3 spawnPosition, Vec3 impulseOrigin = {},
                  std::function<void(PoolableVfx&)> onComplete = {});

// Leans the effect a fifth of the way from upright towards the impulse.
void EmitRotatedByImpulse(Transform& vfxTransform, Vec3 spawnPosition, Vec3 impulseOrigin);

} // namespace VfxEmitter

} // namespace sawline
