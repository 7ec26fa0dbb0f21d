/*
 * Throws a set of shards apart and lets them fall, one simulation step a frame.
 * PlayDestructionAnimation puts the shards back in place, shows them and runs Burst, which
 * launches each part once, moves all of them until the time is up and returns the object to its
 * pool. The resting values saved in OnCreate are what lets a pooled object be played again.
 */
#include "ui/upgrades/DestructibleObject2D.h"

#include "core/motion/Progress.h"
#include "engine/math/Random.h"
#include "ui/kit/Shapes.h"

namespace sawline {

namespace {

constexpr float forceMultiplier = 10;

} // namespace

void DestructibleObject2D::PlayDestructionAnimation()
{
    // Launch changes the impulse axes in place. Without a reset first, the random changes would
    // pile up from one burst to the next.
    Reset();
    Show();
    destructionAnimation.Restart(*this, Burst());
}

void DestructibleObject2D::Reset()
{
    for (DestructiblePart& part : destructibleParts) {
        part.ImpulseAxes = part.defaultImpulseAxes;
        part.Transform->SetLocalPosition(part.defaultPosition);
        part.Transform->SetRotation(Quat());
    }
}

void DestructibleObject2D::SaveValuesAsDefault()
{
    for (DestructiblePart& part : destructibleParts) {
        part.defaultImpulseAxes = part.ImpulseAxes;
        part.defaultPosition = part.Transform->LocalPosition();
    }
}

void DestructibleObject2D::OnCreate()
{
    // Reads both the canvas group and the parts, so BuildShardBurst must have filled them before
    // this runs.
    SaveValuesAsDefault();
    ChangePartsVisibilityState(false);
}

Routine DestructibleObject2D::Burst()
{
    for (DestructiblePart& part : destructibleParts)
        Launch(part);
    // Real time, while Fly moves in simulated time: a length of 1 at speed 2 lasts half a second
    // but covers one simulated second.
    for ([[maybe_unused]] float progress : Steps(config.animationLength / config.simulationSpeed)) {
        for (DestructiblePart& part : destructibleParts)
            Fly(part);
        co_await NextFrame();
    }
    DestructibleObjects2DPool::Instance()->Add(*this);
}

void DestructibleObject2D::Launch(DestructiblePart& part) const
{
    Vec2& axes = part.ImpulseAxes;
    // An axis of 0 stays 0, so a shard meant to go straight up gets no sideways drift. An upward
    // axis of 1 becomes something from 0.7 to 1.5.
    if (axes.x != 0)
        axes.x += Random::Range(-config.directionRandom, config.directionRandom);
    if (axes.y != 0)
        axes.y = Random::Range(0.7f * axes.y, 1.5f * axes.y);

    part.RotationSpeed = Random::Range(config.rotationSpeedRange.x, config.rotationSpeedRange.y);
    if (Random::Value() <= 0.5f)
        part.RotationSpeed = -part.RotationSpeed;
    part.Velocity = Vec3(axes * config.impulseForce * forceMultiplier, 0);
}

// In reference pixels, so that the burst looks the same on every screen.
void DestructibleObject2D::Fly(DestructiblePart& part) const
{
    const float step = config.simulationSpeed * Time::Delta();
    // The spin follows the speed of flight: 100 pixels a second at 0.5 degrees a pixel turns the
    // shard 50 degrees a second.
    part.Transform->Rotate(Axis::forward, glm::length(part.Velocity) * part.RotationSpeed * step);
    part.Transform->SetLocalPosition(part.Transform->LocalPosition() + part.Velocity * step);

    // Sideways speed is braked to 0 and stops there. Vertical speed keeps sinking past 0, which
    // turns the rise into a fall.
    const Vec2 braking = config.counterAcceleration * forceMultiplier * step;
    part.Velocity.x = MoveTowards(part.Velocity.x, 0, braking.x);
    part.Velocity.y -= braking.y;
}

DestructibleObject2D& BuildShardBurst(SceneObject& parent)
{
    auto& burst = AddRectWith<DestructibleObject2D>(parent, "ShardBurst", Place::Sized({}));
    burst.canvasGroup = burst.Object().Add<CanvasGroup>();
    for (const ShardConfig& shard : Config<ShardBurstConfig>().shards) {
        const UIImage& image = AddIcon(burst, shard.sprite, Place::At(Anchor::center, shard.size, shard.position));
        burst.destructibleParts.push_back({image.GetTransform(), shard.impulseAxes});
    }
    return burst;
}

} // namespace sawline
