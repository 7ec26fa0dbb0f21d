#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class Locomotive;

// Turns the locomotive's driving wheels and works their rods. In the chassis's own space the front is at -x.
class ChassisAnimation : public Component {
public:
    // The rods of one side. The connecting rod runs from the coupling rod towards the piston.
    struct Side {
        Ref<Transform> couplingRod;
        Ref<Transform> connectingRod;
        Ref<Transform> piston;
    };

    Ref<Locomotive> locomotive;
    std::vector<Ref<Transform>> wheels;
    Side left;
    Side right;

private:
    void OnCreate() override { Pose(); }
    void OnFrame() override;
    void Pose() const;

    float rotationAngle = 0;
};

} // namespace sawline
