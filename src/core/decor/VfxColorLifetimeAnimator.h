#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace sawline {

class ParticleSystem;

// The gradient's colours come and go with the clock; its alpha stays the particles' alpha over their life.
struct ColorCycle {
    Gradient gradient;
    float speed = 1;          // radians per second
    float gradientOffset = 0; // between the colours of a particle's birth and death
};
BOOST_DESCRIBE_STRUCT(ColorCycle, (), (gradient, speed, gradientOffset))

// Lets a particle system's colours swing through a gradient.
class VfxColorLifetimeAnimator : public Component {
public:
    VfxColorLifetimeAnimator(ParticleSystem& vfx, ColorCycle cycle);

private:
    void OnFrame() override;

    Ref<ParticleSystem> vfx;
    ColorCycle cycle;
};

} // namespace sawline
