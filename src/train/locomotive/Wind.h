#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Math.h"

namespace sawline {

// Lays the streaks of its object's particles along whichever axis of the grid the object faces.
class Wind : public Component {
public:
    explicit Wind(ParticleSystem& vfx) : vfx(vfx) {}

private:
    void OnLateFrame() override { vfx->settings.startYaw = std::abs(GetTransform().Forward().z) > 0.5f ? 0 : pi / 2; }

    Ref<ParticleSystem> vfx;
};

} // namespace sawline
