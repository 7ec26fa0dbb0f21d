/*
 * Moves a pet after its path finder's point and turns it along the track. The shared update asks
 * the subclass for the next position, judges from the distance covered whether the pet is chasing,
 * and then turns it at a rate that depends on the speed just set. One subclass damps towards the
 * smoothed point; the other builds up a speed of its own while the train accelerates, and glides
 * to the unsmoothed target after that. The path finder has to outlive the chaser, which holds it
 * by reference.
 */
#include "train/pets/PetChasers.h"

#include "core/motion/Paths.h"
#include "engine/scene/Time.h"
#include "train/movement/TrainMovementController.h"
#include "train/pets/PetConfig.h"
#include "train/pets/PetPathFinder.h"

namespace sawline {

namespace {

constexpr float chaseStatusThreshold = 0.01f; // the way in a frame
const Vec2 turningSpeeds{0.1f, 2.5f};         // a pet turns not at all at the first, and fully from the second

} // namespace

IChaser::IChaser(Transform& placement, const PetPathFinder& pathFinder,
                 TrainMovementController& trainMovementController)
    : pathFinder(pathFinder), trainMovementController(trainMovementController), placement(placement)
{
    placement.SetPosition(pathFinder.SmoothedTargetPosition);
    placement.LookAt(pathFinder.lookPoint);
}

void IChaser::OnUpdate()
{
    const Vec3 lastFramePosition = placement->Position();
    placement->SetPosition(Chase(lastFramePosition));
    // Measured per frame, not per second: at 60 frames a second the threshold comes to 0.6 units
    // per second.
    isChasing = glm::distance(lastFramePosition, placement->Position()) > chaseStatusThreshold;
    Turn();
}

void IChaser::Turn() const
{
    const Vec3 direction = Normalized(pathFinder.lookPoint - placement->Position());
    // On top of the look point there is no direction to face, so the pet keeps its rotation.
    if (direction == Vec3(0))
        return;
    const Vec2 range = pathFinder.config->RotationSpeedRange;
    // At speed 1.3 the first factor is 0.5; with a range of 4 to 8 and a speed ratio of 0.5 the
    // second is 6, which makes the rate 3.
    const float rate = InverseLerp(turningSpeeds.x, turningSpeeds.y, currentSpeed) *
                       Lerp(range.x, range.y, trainMovementController->CurrentMaxSpeedRatio());
    placement->SetRotation(Slerp(placement->Rotation(), LookRotation(direction), rate * Time::Delta()));
}

Vec3 PetChaserWithDamping::Chase(Vec3 position)
{
    const float time = pathFinder.config->CatchUpTime(trainMovementController->CurrentMaxSpeedRatio());
    return Helpers::GetPositionWithDamping(position, pathFinder.SmoothedTargetPosition, time, currentSpeed);
}

Vec3 PetChaserWithSpeed::Chase(Vec3 position)
{
    const bool isAccelerating = trainMovementController->IsAccelerating();
    const Vec3 next = isAccelerating ? Fly(position) : Glide(position);
    // Stored after the move, because gliding compares against the previous frame to notice that
    // the throttle has just closed.
    lastFrameWasAccelerating = isAccelerating;
    // Taken from the way really covered, so it drops as the pet arrives, even if its own flying
    // speed stays high.
    currentSpeed = glm::distance(position, next) / Time::Delta();
    return next;
}

Vec3 PetChaserWithSpeed::Fly(Vec3 position)
{
    const PetConfig& config = *pathFinder.config;
    const float fullLag = Lerp(config.MaxDistanceFromLocomotiveRange.x, config.MaxDistanceFromLocomotiveRange.y,
                               trainMovementController->CurrentMaxSpeedRatio());
    const float urge = InverseLerp(0.0f, fullLag, glm::distance(position, pathFinder.targetPosition));
    // At half the full lag, with a smallest share of 0.6 and a level speed of 10, the limit is 10
    // * 0.8 = 8. The level speed leaves out the train's weight, so wagons do not slow the pet's
    // limit.
    const float maxSpeed = trainMovementController->CurrentLevelMaxSpeed() * Lerp(config.MinSpeedPercent, 1.0f, urge);

    if (currentMoveSpeed < maxSpeed)
        currentMoveSpeed = std::min(currentMoveSpeed + maxSpeed * config.Acceleration * Time::Delta(), maxSpeed);
    else if (currentSpeed > maxSpeed)
        currentMoveSpeed = std::max(currentMoveSpeed - maxSpeed * config.Deceleration * Time::Delta(), 0.0f);
    return MoveTowards(position, pathFinder.SmoothedTargetPosition, currentMoveSpeed * Time::Delta());
}

Vec3 PetChaserWithSpeed::Glide(Vec3 position)
{
    if (lastFrameWasAccelerating) {
        // Without a speed or without a way there is no time to go by, and the pet would freeze or jump.
        const float way = glm::distance(position, pathFinder.targetPosition);
        const bool isUnderWay = currentMoveSpeed > 0 && way > chaseStatusThreshold;
        // Fixed once for the whole glide: 6 units left at a speed of 3 give 2 seconds.
        catchUpTime = isUnderWay ? way / currentMoveSpeed : pathFinder.config->CatchUpTimeRange.y;
    }
    // Lets the next flight pick up from the gliding speed. It has to follow the time above, which
    // needs the speed the pet was flying at.
    currentMoveSpeed = currentSpeed;
    float speed = 0;
    return Helpers::GetPositionWithDamping(position, pathFinder.targetPosition, catchUpTime, speed);
}

} // namespace sawline
