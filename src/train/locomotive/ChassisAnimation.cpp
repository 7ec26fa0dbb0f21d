/*
 * Turns the wheels by the distance travelled and carries the rods around with them. A single angle
 * drives both sides, so wheels and rods cannot drift apart.
 */
#include "train/locomotive/ChassisAnimation.h"

#include "engine/scene/Time.h"
#include "train/locomotive/Locomotive.h"

namespace sawline {

namespace {

constexpr float couplingRodRadius = 0.225f;
constexpr float connectingRodOffset = 0.25f;
constexpr float speedMultiplayer = 100; // degrees per track unit
const Vec3 couplingRodLeftDefaultPos{0.275f, 0.4f, -0.72f};
const Vec3 couplingRodRightDefaultPos{0.275f, 0.4f, 0.72f};

void PlaceRods(const ChassisAnimation::Side& side, Vec3 couplingRodPosition)
{
    // The joint sits 0.25 along x from the coupling rod's position. The connecting rod is placed
    // there and then rotated to point at the piston, which this code does not move.
    const Vec3 joint = couplingRodPosition + Axis::right * connectingRodOffset;
    side.couplingRod->SetLocalPosition(couplingRodPosition);
    side.connectingRod->SetLocalPosition(joint);

    const Vec3 toPiston = side.piston->LocalPosition() - joint;
    side.connectingRod->SetLocalRotation(FromToRotation(Axis::right, Normalized(toPiston)));
}

} // namespace

void ChassisAnimation::OnFrame()
{
    if (locomotive->Speed() == 0)
        return;
    // At speed 2 the wheels turn 200 degrees a second. Wrapping at 360 keeps the angle small, so
    // it loses no precision on long rides.
    rotationAngle = std::fmod(rotationAngle + locomotive->Speed() * speedMultiplayer * Time::Delta(), 360.0f);
    Pose();
}

void ChassisAnimation::Pose() const
{
    const Quat turn = AngleAxis(rotationAngle, Axis::forward);
    for (const Ref<Transform>& wheel : wheels)
        wheel->SetLocalRotation(turn);

    // The rods circle without turning themselves: the offset is 0.225 up at 0 degrees and 0.225
    // down at 180.
    const Vec3 offset = turn * Axis::up * couplingRodRadius;
    PlaceRods(left, couplingRodLeftDefaultPos + offset);
    PlaceRods(right, couplingRodRightDefaultPos + offset);
}

} // namespace sawline
