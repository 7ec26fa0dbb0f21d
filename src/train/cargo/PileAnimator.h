#pragma once

#include "core/motion/SecondOrderDynamics.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace sawline {

class MeshRenderer;
class Pile;
class WagonCargo;

// Lets the cargo lean back with speed and outwards in curves, and lights it up: red while it is full, and white for a
// moment when the capacity changes.
class PileAnimator : public Component {
public:
    Ref<WagonCargo> wagonCargo;
    Ref<MeshRenderer> overlay; // a box around the pile, 1 high

private:
    void OnFrame() override;

    Vec3 UpdateLean();
    void ShapeOverlay(int filledLayersCount, float filledShare, Vec3 lean) const;
    Color NextOverlayColor();

    SecondOrderDynamics velocitySOD{2, 0.25f, 0, 0};
    SecondOrderDynamics angularVelocitySOD{1.5f, 0.4f, 0, 0};
    std::optional<Vec3> prevPosition;
    Vec3 prevForward{0};

    int pileCapacity = 0; // as last seen
    float overlayRedAnimationProgress = 0;
    float overlayWhiteAnimationProgress = 1;
};

} // namespace sawline
