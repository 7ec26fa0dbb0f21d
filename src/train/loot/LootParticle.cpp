/*
 * Moves a piece of loot frame by frame, with its own simple physics first and along curves
 * afterwards. Setup starts a run and Animate then calls the step of the current stage: Bounce goes
 * on until the piece is slow, Jump waits and lifts it, Fly takes it to the target, and Land tidies
 * up. The hop and the flight share startPosition and progress, so each stage has to set them for
 * the next. Particles are reused, so what a run switches on must be switched off again at its end.
 */
#include "train/loot/LootParticle.h"

#include "core/audio/AudioService.h"
#include "core/helpers/Delays.h"
#include "core/motion/Paths.h"
#include "core/motion/Progress.h"
#include "core/pools/VfxEmitter.h"
#include "core/pools/VfxPool.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/model/Model.h"
#include "train/loot/BlueprintLootParticle.h"
#include "ui/panels/ScreenPoint.h"

namespace sawline {

namespace {

constexpr float groundHeight = 0.1f;
constexpr float tumblePerSpeed = 3;      // degrees a frame
constexpr float trailLingerDuration = 1; // after the landing

Vec3 DrawVector(Vec3 min, Vec3 max, const LootParticlePreset& preset)
{
    const auto draw = [&](int axis, bool hasRandomSign) {
        const float magnitude = Random::Range(min[axis], max[axis]);
        // The integer range leaves out its upper end, so this draws 0 or 1 and flips half of the
        // values.
        return hasRandomSign && Random::Range(0, 2) == 0 ? -magnitude : magnitude;
    };
    // The vertical axis keeps the sign of its range: a flipped force would pull the loot upwards,
    // and it would never come to rest.
    return {draw(0, preset.randomizeDirectionX), draw(1, false), draw(2, preset.randomizeDirectionZ)};
}

} // namespace

void LootParticle::Setup(const LootParticlePreset& newPreset, const LootParticlesEmissionData& emissionData,
                         Target newTarget)
{
    // Kept by address, so the preset has to outlive the run.
    preset = &newPreset;
    getTargetPositionFunc = std::move(newTarget);
    stage = Stage::Physical;
    sourcePosition = emissionData.startPosition;
    isFirstCollision = true;
    progress = 0;

    GetTransform().SetLocalScale(GetRandomValue(preset->scaleRange));
    velocity = emissionData.orientation * DrawVector(preset->initialVelocityMin, preset->initialVelocityMax, *preset);
    // Gravity ignores a source that is tilted by a blow, or it would never let the loot rest.
    const Quat heading = AngleAxis(ToEuler(emissionData.orientation).y, Axis::up);
    externalForce = heading * DrawVector(preset->externalForcesMin, preset->externalForcesMax, *preset);
    Place(sourcePosition);
}

bool LootParticle::Animate()
{
    if (stage == Stage::Physical) {
        Bounce();
    } else if (stage == Stage::Jump) {
        // A progress of exactly 1 still gets its Fly; only a value beyond 1 lands. The false from
        // that frame tells the emitter to pool the particle and pay out.
        Jump();
    } else if (progress <= 1) {
        Fly();
    } else {
        Land();
        return false;
    }
    return true;
}

void LootParticle::Bounce()
{
    const float step = preset->simulationSpeed * Time::Delta();
    Vec3 position = GetTransform().Position() + velocity * step;
    velocity += externalForce * step;
    // A piece that is below the ground height but already rising doesn't count as a hit, since the
    // bounce would turn it downwards again.
    const bool isOnGround = position.y < groundHeight && velocity.y < 0;
    if (isOnGround)
        position.y = groundHeight;
    Place(position);
    rotationY += glm::length(velocity) * tumblePerSpeed;
    if (!isOnGround)
        return;

    // The exchange clears the flag as it tests it, so only the first hit of a run can be heard.
    if (std::exchange(isFirstCollision, false) && data.ParticlePrefab->sfxType)
        AudioService::Instance->PlaySfx(*data.ParticlePrefab->sfxType);
    // With the default bounciness of 0.35, a hit at (2, -10, 0) leaves (0.7, 3.5, 0), a speed of
    // about 3.57. That is above the default critical speed of 3, so it bounces on. A hit at (0,
    // -8, 0) leaves 2.8 and starts the hop.
    velocity *= Vec3(1, -1, 1) * preset->bounciness;
    if (glm::length(velocity) < preset->criticalVelocityMagnitude)
        BeginJump();
}

void LootParticle::BeginJump()
{
    stage = Stage::Jump;
    startPosition = GetTransform().Position();
    delay = GetRandomValue(preset->jumpDelayRange);
}

void LootParticle::Jump()
{
    if (delay > 0) {
        delay -= Time::Delta();
        return;
    }
    // The jump height is a height in the world, not a rise: from the ground at 0.1, a value of 1
    // lifts the piece by 0.9.
    const Vec3 top(startPosition.x, preset->jumpHeight, startPosition.z);
    Place(Lerp(startPosition, top, preset->jumpProgressionCurve.Evaluate(progress)));
    progress += Time::Delta() / preset->jumpDuration;
    rotationY += preset->jumpRotationSpeed * Time::Delta();
    if (progress > 1)
        BeginFlight();
}

void LootParticle::BeginFlight()
{
    stage = Stage::Flight;
    // Read back from the transform, as the last step of the hop may have stopped short of the top.
    startPosition = GetTransform().Position();
    duration = GetRandomValue(preset->nonPhysicalMovementDurationRange);
    // The hop left this above 1, and Animate would land the piece at once.
    progress = 0;

    trailRenderer->SetEnabled(!preset->useGlow);
    mesh->SetActive(!preset->useGlow);
    glowVfx->SetActive(preset->useGlow);
    if (preset->useSparkles)
        AttachTrail(VfxType::SparklesTrail);
    if (preset->useGlowTrail)
        AttachTrail(VfxType::CometTrail);
}

void LootParticle::Fly()
{
    const Vec3 target = getTargetPositionFunc();
    const float way = preset->nonPhysicalProgressionCurve.Evaluate(progress);
    if (preset->offsetToCamera) {
        const Vec3 bend = Lerp(startPosition, ScreenLowerCenterPoint::Instance->Point(), *preset->offsetToCamera);
        // The control point is as far from the start as the bend is, but lies in the direction
        // from the source to the bend. With the source at (0, 0, 0), the start at (0, 1, 0) and
        // the bend at (2, 1, 0), the distance is 2 and the control point is about (1.79, 1.89, 0).
        const Vec3 control = startPosition + Normalized(bend - sourcePosition) * glm::distance(bend, startPosition);
        Place(Helpers::GetBezierPoint(startPosition, control, target, way));
    } else {
        Place(Lerp(startPosition, target, way));
    }
    Helpers::UpdateProgress(progress, duration, true);
    rotationY += preset->nonPhysicalRotationSpeed * Time::Delta();
}

void LootParticle::Land()
{
    for (const Ref<PoolableVfx>& effect : trailEffects) {
        // The trails leave the particle before the pool deactivates it, so that they can fade out
        // on their own.
        effect->Object().SetParent(VfxPool::Instance()->Object());
        CallWithDelay(*effect, trailLingerDuration, [effect] { effect->ReturnToPool(); });
    }
    trailEffects.clear();
    // Setup doesn't touch these, so the look is put back here to what BuildLootParticle made.
    trailRenderer->SetEnabled(false);
    glowVfx->SetActive(false);
    mesh->SetActive(true);
}

void LootParticle::Place(Vec3 position)
{
    GetTransform().SetPosition(position);
    // The stages add to rotationY after placing the piece, so a turn shows one frame later.
    GetTransform().SetRotation(AngleAxis(rotationY, Axis::up));
}

void LootParticle::AttachTrail(VfxType type)
{
    PoolableVfx& effect = VfxEmitter::Emit(type, GetTransform().Position());
    effect.Object().SetParent(Object());
    // Remembered so that Land can give it back to its pool.
    trailEffects.emplace_back(effect);
}

// The particle holds a reference to the data, which therefore has to outlive it. Loot without a
// look must not get here, as value() would throw.
LootParticle& BuildLootParticle(SceneObject& parent, const LootData& data)
{
    const LootParticleLook& look = data.ParticlePrefab.value();
    auto& particle = parent.AddChildWith<LootParticle>("Loot", data);
    particle.mesh = Model::Load(look.model).Build(particle.Object());
    if (data.Type == LootType::Blueprint)
        AddBlueprintEmblem(particle);

    particle.glowVfx = BuildParticles(particle.Object(), "loot/Glow").Object();
    particle.glowVfx->Get<ParticleSystem>().settings.startColor = look.trailColor;
    particle.glowVfx->SetActive(false);

    particle.trailRenderer = particle.Object().Add<TrailRenderer>();
    particle.trailRenderer->lifetime = 0.14f;
    particle.trailRenderer->color = {{0, look.trailColor.WithAlpha(0.8f)}, {1, look.trailColor.WithAlpha(0)}};
    particle.trailRenderer->SetEnabled(false);
    return particle;
}

} // namespace sawline
