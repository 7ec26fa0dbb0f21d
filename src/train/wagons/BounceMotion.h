#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sawline {

class WagonWeapon;

// Thrusts a wagon's saw in and out: a tremble while the train stands, and long strokes, the longer the higher the
// level, while it moves.
class BounceMotion : public Component {
public:
    Ref<WagonWeapon> motionSender;
    Curve bouncePattern;

private:
    void OnCreate() override;
    void Bounce(float moveDistance);
    Vec3 BusyPosition() const;
    Vec3 IdlingPosition() const;

    float idlingDesync = 0;
    float distanceTraveled = 0; // within the stroke
    bool isBusy = false;
    Vec3 blendStartPosition{0};
    float blendProgress = 1;
};

} // namespace sawline
