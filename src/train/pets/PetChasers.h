#pragma once

#include "engine/scene/Transform.h"

namespace sawline {

class PetPathFinder;
class TrainMovementController;

// Moves a pet after its path finder's point and turns it to where the track leads. It starts on that point.
class IChaser {
public:
    IChaser(Transform& placement, const PetPathFinder& pathFinder, TrainMovementController& trainMovementController);
    virtual ~IChaser() = default;

    bool IsChasing() const { return isChasing; }
    float CurrentSpeed() const { return currentSpeed; }
    void OnUpdate();

protected:
    // Gives the position for this frame, and sets the current speed.
    virtual Vec3 Chase(Vec3 position) = 0;

    const PetPathFinder& pathFinder;
    Ref<TrainMovementController> trainMovementController;
    float currentSpeed = 0;

private:
    void Turn() const;

    Ref<Transform> placement;
    bool isChasing = false;
};

// Runs the faster the farther it is behind.
class PetChaserWithDamping : public IChaser {
public:
    using IChaser::IChaser;

private:
    Vec3 Chase(Vec3 position) override;
};

// Flies at a speed of its own while the train is driven, and glides to its place when the train is let go.
class PetChaserWithSpeed : public IChaser {
public:
    using IChaser::IChaser;

private:
    Vec3 Chase(Vec3 position) override;
    Vec3 Fly(Vec3 position);
    Vec3 Glide(Vec3 position);

    bool lastFrameWasAccelerating = true; // so that a new pet works out a time for its first glide too
    float catchUpTime = 0;
    float currentMoveSpeed = 0;
};

} // namespace sawline
