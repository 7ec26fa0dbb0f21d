#pragma once

#include "core/pools/VfxType.h"
#include "engine/scene/Component.h"
#include "train/loot/LootDataProvider.h"
#include "train/loot/LootParticlesEmissionData.h"

namespace sawline {

class PoolableVfx;
class TrailRenderer;

// One piece of loot on its way to the player: it bounces on the ground, hops up, and flies to a point of the screen.
class LootParticle : public Component {
public:
    // The flight follows a target that moves.
    using Target = std::function<Vec3()>;

    explicit LootParticle(const LootData& data) : data(data) {}

    Ref<SceneObject> mesh;
    Ref<SceneObject> glowVfx;
    Ref<TrailRenderer> trailRenderer;

    LootType Type() const { return data.Type; }
    void Setup(const LootParticlePreset& newPreset, const LootParticlesEmissionData& emissionData, Target newTarget);

    // One frame. False once it has landed.
    bool Animate();

    // 0 until it flies, then up to 1.
    float FlightProgress() const { return stage == Stage::Flight ? progress : 0; }

private:
    enum class Stage { Physical, Jump, Flight };

    void Bounce();
    void BeginJump();
    void Jump();
    void BeginFlight();
    void Fly();
    void Land();
    void Place(Vec3 position);
    void AttachTrail(VfxType type);

    const LootData& data;
    const LootParticlePreset* preset = nullptr;
    Target getTargetPositionFunc;
    std::vector<Ref<PoolableVfx>> trailEffects;

    Stage stage = Stage::Physical;
    Vec3 sourcePosition;
    Vec3 startPosition; // of the stage
    Vec3 velocity;
    Vec3 externalForce;
    bool isFirstCollision = true;
    float rotationY = 0;
    float delay = 0;
    float duration = 0;
    float progress = 0;
};

LootParticle& BuildLootParticle(SceneObject& parent, const LootData& data);

} // namespace sawline
