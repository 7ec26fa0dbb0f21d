#pragma once

#include "core/pools/GenericPool.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Sprite.h"

namespace sawline {

struct ShardConfig {
    Sprite sprite;
    Vec2 position;
    Vec2 size;
    Vec2 impulseAxes; // the way it flies
};
BOOST_DESCRIBE_STRUCT(ShardConfig, (), (sprite, position, size, impulseAxes))

// Forces are in tens of reference pixels.
struct ShardBurstConfig {
    static constexpr auto file = "config/ui/ShardBurstConfig.json";

    Vec2 impulseForce;
    Vec2 counterAcceleration;
    Vec2 rotationSpeedRange; // degrees per pixel of flight
    float directionRandom = 0;
    float simulationSpeed = 1;
    float animationLength = 1;
    std::vector<ShardConfig> shards;
};
BOOST_DESCRIBE_STRUCT(ShardBurstConfig, (),
                      (impulseForce, counterAcceleration, rotationSpeedRange, directionRandom, simulationSpeed,
                       animationLength, shards))

struct DestructiblePart {
    Ref<sawline::Transform> Transform;
    Vec2 ImpulseAxes;
    Vec3 Velocity;
    float RotationSpeed = 0;
    Vec3 defaultPosition;
    Vec2 defaultImpulseAxes;
};

// Shards that burst apart on the interface and fall. It goes back to its pool when they are gone.
class DestructibleObject2D : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    std::vector<DestructiblePart> destructibleParts;

    void PlayDestructionAnimation();
    void Show() { ChangePartsVisibilityState(true); }
    void ChangePartsVisibilityState(bool isVisible) { canvasGroup->alpha = isVisible ? 1 : 0; }

    // Puts the shards back together, or takes the way they lie now for that.
    void Reset();
    void SaveValuesAsDefault();

private:
    void OnCreate() override;

    Routine Burst();
    void Launch(DestructiblePart& part) const;
    void Fly(DestructiblePart& part) const;

    const ShardBurstConfig& config = Config<ShardBurstConfig>();
    RoutineSlot destructionAnimation;
};

using DestructibleObjects2DPool = GenericPool<DestructibleObject2D>;

DestructibleObject2D& BuildShardBurst(SceneObject& parent);

} // namespace sawline
