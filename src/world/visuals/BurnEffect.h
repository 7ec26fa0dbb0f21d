#pragma once

#include "core/pools/PoolableVfx.h"

namespace sawline {

// The flames on a burning tile, borrowed from the effect pool for as long as this lives.
class BurnEffect : public Tracked {
public:
    BurnEffect(Vec3 position, float burningDuration);
    BurnEffect(const BurnEffect&) = delete;
    BurnEffect& operator=(const BurnEffect&) = delete;
    ~BurnEffect();

    // Turns the glow pale for a moment.
    void Flash();

    // Lets the flames die down.
    void Stop();

private:
    Routine ShowFlash();

    Ref<PoolableVfx> vfx; // until it has gone back to the pool
    Ref<ParticleSystem> burnGlowVfx;
    Color burnGlowDefaultColor;
    RoutineSlot flash;
};

} // namespace sawline
