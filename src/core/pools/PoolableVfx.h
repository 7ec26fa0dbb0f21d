#pragma once

#include "core/pools/VfxType.h"
#include "engine/effects/ParticleSystem.h"

namespace sawline {

// A particle effect that belongs to the VfxPool. One that does not loop returns there by itself when it has ended.
class PoolableVfx : public Component {
public:
    PoolableVfx(ParticleSystem& vfx, VfxType type, VfxSpawnType emissionType);

    ParticleSystem& Vfx;
    const VfxType Type;
    const VfxSpawnType EmissionType;
    bool IsInPool = false;

    // Runs when the effect returns to the pool.
    void SetCompletionCallback(std::function<void(PoolableVfx&)> callback) { onComplete = std::move(callback); }
    void ReturnToPool();

    void OnEnterPool() { IsInPool = true; }
    void OnExitPool() { IsInPool = false; }

private:
    void OnCreate() override;
    void OnDisable() override;

    bool isPoolingOnDisable = false;
    std::function<void(PoolableVfx&)> onComplete;
};

} // namespace sawline
