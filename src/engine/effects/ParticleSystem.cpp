/*
 * Emits particles, ages them every frame and works out on request how they look. OnLateFrame
 * drives it: it drops the expired, moves the wind on, lets AdvanceEmission spawn by rate and by
 * burst, and raises OnCompleted once the system and its descendants have nothing left.
 * AppearanceOf gets a particle's position straight from its birth values and its age, so no error
 * builds up from frame to frame. Emit acts on its own system alone, unlike Play, Stop and Clear.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/assets/Assets.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/math/Random.h"

#include <fmt/core.h>

namespace sawline {

namespace {

// Not the game's generator: how much smoke there is must not change what a chest holds.
RandomGenerator dice;

float Draw(Vec2 range)
{
    return dice.Range(range.x, range.y);
}

struct Launch {
    Vec3 position;
    Vec3 direction;
};

// Gives a start and a unit direction in the emitter's own space; Spawn or Appearances takes them
// into the world.
Launch DrawLaunch(const ParticleSettings& settings)
{
    // Serves the shapes that start at the radius and fly outwards. Ring and Fan flatten it and
    // bring it back to length 1; Cone and Box return values of their own.
    Vec3 direction = dice.OnUnitSphere();
    switch (settings.shape) {
    case EmitterShape::Sphere:
        break;
    case EmitterShape::Hemisphere:
        direction.y = std::abs(direction.y);
        break;
    case EmitterShape::Ring:
        direction = Normalized(direction * Vec3(1, 0, 1));
        break;
    case EmitterShape::Fan:
        direction = Normalized(direction * Vec3(1, 1, 0));
        break;
    case EmitterShape::Cone: {
        const Vec2 spot = dice.InsideUnitCircle();
        const Vec3 outwards(spot.x, 0, spot.y);
        // The lean grows with the distance from the axis: with an angle of 25, a particle at the
        // rim leans 25 degrees and one halfway out 12.5.
        const float lean = glm::length(spot) * settings.angle * degreesToRadians;
        return {outwards * settings.radius, Normalized(outwards) * std::sin(lean) + Axis::up * std::cos(lean)};
    }
    case EmitterShape::Box:
        return {(Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f) * settings.box, Axis::up};
    }
    return {direction * settings.radius, direction};
}

void ForFamily(const ParticleSystem& head, const auto& action)
{
    head.Object().Visit(Search::Active, [&](const SceneObject& object) {
        if (auto* system = object.Find<ParticleSystem>())
            action(*system);
    });
}

ParticleSystem& BuildEmitter(SceneObject& parent, const ParticleEffect& effect, std::string_view fallbackName)
{
    const ParticleSettings& settings = effect;
    auto& system =
        parent.AddChildWith<ParticleSystem>(effect.name.empty() ? std::string(fallbackName) : effect.name, settings);
    system.GetTransform().SetLocalPosition(effect.position);
    system.GetTransform().SetLocalEulerAngles(effect.eulerAngles);
    // Children hang below their parent's object, so their places are relative to it and calls on
    // the head reach them.
    for (const ParticleEffect& child : effect.children)
        BuildEmitter(system.Object(), child, "Particles");
    return system;
}

} // namespace

void ParticleSystem::Play()
{
    ForFamily(*this, [](ParticleSystem& system) {
        if (!system.isEmitting)
            system.StartEmission();
    });
}

// Leaves isPlaying set, so that OnLateFrame goes on ageing what is left and then reports
// completion.
void ParticleSystem::Stop()
{
    ForFamily(*this, [](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear()
{
    ForFamily(*this, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count)
{
    // Without this, OnLateFrame would return early and particles emitted while the system rests
    // would never age.
    isPlaying = true;
    for (int i = 0; i < count; ++i)
        Spawn({}, 0);
}

void ParticleSystem::OnEnable()
{
    if (settings.playsOnEnable)
        StartEmission();
}

void ParticleSystem::OnDisable()
{
    isPlaying = isEmitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame()
{
    if (!isPlaying)
        return;

    const float deltaTime = Time::Delta();
    // Ageing comes before emission because new particles are born with their age within this
    // frame. Dropping the expired first also makes room under maxParticles.
    for (Particle& particle : particles)
        particle.age += deltaTime;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // One sum of the wind's way serves all particles. It can return to zero only when none is
    // left, as each origin was reduced by the sum at its birth.
    windWay = particles.empty() ? Vec3(0) : windWay + settings.velocityOverLifetime.value_or(Vec3(0)) * deltaTime;

    if (isEmitting)
        AdvanceEmission(deltaTime);
    if (isEmitting || !particles.empty() || HasLivingFamily())
        return;

    // Cleared before the event, so that a listener may call Play. The check below then sees the
    // system playing again and keeps its object active.
    isPlaying = false;
    OnCompleted.Raise();
    if (deactivatesWhenCompleted && !isPlaying)
        Object().SetActive(false);
}

void ParticleSystem::StartEmission()
{
    isPlaying = isEmitting = true;
    elapsed = 0;
    owedParticles = 0;
    // Otherwise the first frame would lay a trail from where the emitter last played.
    lastPosition.reset();
}

void ParticleSystem::AdvanceEmission(float deltaTime)
{
    // Time within the loop, negative during the start delay. With a delay of 0.5, an elapsed 0.4
    // and a frame of 0.2, it runs from -0.1 to 0.1.
    const float from = elapsed - settings.startDelay;
    const float to = from + deltaTime;
    elapsed += deltaTime;
    if (to <= 0)
        return;

    EmitAlongPath(deltaTime);
    EmitBursts(from, std::min(to, settings.duration));
    if (to < settings.duration)
        return;

    isEmitting = settings.isLooping;
    if (isEmitting) {
        // With a duration of 1, a frame from 0.9 to 1.1 fires the bursts up to 1 above and those
        // from 0 to 0.1 here. The delay is added to elapsed so that it is not waited for again.
        const float intoNextLoop = std::fmod(to, settings.duration);
        elapsed = settings.startDelay + intoNextLoop;
        EmitBursts(0, intoNextLoop);
    }
}

void ParticleSystem::EmitBursts(float from, float to)
{
    if (!isEmissionEnabled)
        return;
    for (const ParticleBurst& burst : settings.bursts) {
        // Counts the shots strictly before a time, so a shot on the border of two frames fires
        // once, in the later one. For a burst at 0 repeated every 0.25, a frame from 0.2 to 0.3
        // counts 2 less 1 and fires one.
        const auto firedBefore = [&burst](float time) {
            if (time <= burst.time)
                return 0;
            return burst.repeatInterval > 0 ? CeilToInt((time - burst.time) / burst.repeatInterval) : 1;
        };
        Emit(burst.count * (firedBefore(to) - firedBefore(from)));
    }
}

// Spreads the frame's particles over the way that the emitter has come, so that a fast one leaves an even trail.
void ParticleSystem::EmitAlongPath(float deltaTime)
{
    if (settings.rateOverTime <= 0 && settings.rateOverDistance <= 0) {
        lastPosition.reset();
        return;
    }
    const Vec3 position = GetTransform().Position();
    // The position is taken even while emission is disabled, so that the way gone meanwhile yields
    // no particles later. The first frame has no earlier position and gets a way of zero.
    const Vec3 wayBack = std::exchange(lastPosition, position).value_or(position) - position;
    if (!isEmissionEnabled)
        return;

    // Fractions carry over: 50 per second over 0.03 seconds owe 1.5, so one is born now and 0.5
    // waits. Whole particles above the cap are dropped, not owed.
    owedParticles += settings.rateOverTime * deltaTime + settings.rateOverDistance * glm::length(wayBack);
    const int count = std::min(FloorToInt(owedParticles), settings.maxParticles);
    owedParticles -= std::floor(owedParticles);
    for (int i = count - 1; i >= 0; --i) {
        // With a count of 4 the shares are 0.75, 0.5, 0.25 and 0. The oldest lies farthest back,
        // and none reaches 1, the spot where the last frame ended.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        Spawn(wayBack * share, deltaTime * share);
    }
}

void ParticleSystem::Spawn(Vec3 emitterShift, float age)
{
    // When full, the newcomer is dropped and the living stay.
    if (std::ssize(particles) >= settings.maxParticles)
        return;

    Launch launch = DrawLaunch(settings);
    float scale = 1;
    // World particles take the emitter's place, rotation and scale once, at birth. Local ones stay
    // in its space, and Appearances applies its current transform each time.
    if (settings.space == ParticleSpace::World) {
        const Transform& emitter = GetTransform();
        launch = {emitter.TransformPoint(launch.position) + emitterShift, emitter.Rotation() * launch.direction};
        scale = std::abs(emitter.WorldScale().x);
    }

    Color color = settings.startColor;
    if (!settings.palette.empty())
        color = color * settings.palette[dice.Range(0, static_cast<int>(settings.palette.size()))];

    // AppearanceOf adds the current windWay back, which leaves only the wind since birth: born at
    // 3 and drawn at 5, a particle has been carried 2.
    particles.push_back({.origin = launch.position - windWay,
                         .velocity = launch.direction * Draw(settings.speed) * scale,
                         .tumbleAxis = dice.OnUnitSphere(),
                         .color = color,
                         .age = age,
                         .lifetime = Draw(settings.lifetime),
                         .scale = scale,
                         .size = Draw(settings.size) * scale,
                         .rotation = Draw(settings.rotation),
                         .spin = Draw(settings.spin),
                         .yaw = settings.startYaw});
}

bool ParticleSystem::HasLivingFamily() const
{
    bool isAnyAlive = false;
    ForFamily(*this,
              [&](const ParticleSystem& system) { isAnyAlive |= system.isEmitting || !system.particles.empty(); });
    return isAnyAlive;
}

std::vector<ParticleSystem::Appearance> ParticleSystem::Appearances() const
{
    std::vector<Appearance> appearances;
    appearances.reserve(particles.size());
    for (const Particle& particle : particles)
        appearances.push_back(AppearanceOf(particle));

    if (settings.space == ParticleSpace::Local) {
        const Transform& emitter = GetTransform();
        const float scale = std::abs(emitter.WorldScale().x);
        const float yaw = emitter.EulerAngles().y;
        for (Appearance& appearance : appearances) {
            appearance.position = emitter.TransformPoint(appearance.position);
            // The w of 0 leaves out the emitter's position, since a velocity is only turned and
            // scaled.
            appearance.velocity = emitter.LocalToWorld() * Vec4(appearance.velocity, 0);
            appearance.size *= scale;
            appearance.yaw += yaw;
        }
    }
    return appearances;
}

ParticleSystem::Appearance ParticleSystem::AppearanceOf(const Particle& particle) const
{
    const float age = particle.age;
    const float drag = settings.drag;
    const Vec3 pull = Axis::down * settings.gravity * particle.scale;

    // The exact solution of a flight under gravity and linear drag.
    const float speedLeft = std::exp(-drag * age);
    // Without drag these are the plain age and half its square, which also avoids a division by
    // zero. With a drag of 2 at age 1, coasted is 0.43 instead of 1 and fallen 0.28 instead of
    // 0.5.
    const float coasted = drag > 0 ? (1 - speedLeft) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    Vec3 position = particle.origin + windWay + particle.velocity * coasted + pull * fallen;
    // Only the height is held, so a particle may still slide along the floor. For Local space this
    // is a height in the emitter's space.
    if (settings.floor)
        position.y = std::max(position.y, *settings.floor);

    const float lifeShare = age / particle.lifetime;
    return {.position = position,
            .velocity =
                particle.velocity * speedLeft + pull * coasted + settings.velocityOverLifetime.value_or(Vec3(0)),
            .size = particle.size * settings.sizeOverLifetime.Evaluate(lifeShare),
            .rotation = particle.rotation + particle.spin * age,
            .yaw = particle.yaw * radiansToDegrees,
            .tumbleAxis = particle.tumbleAxis,
            .color = particle.color * settings.colorOverLifetime.Evaluate(lifeShare)};
}

ParticleSystem& BuildParticleEmitters(SceneObject& parent, std::string_view effectName)
{
    const auto& effect = Assets::Shared<ParticleEffect>(fmt::format("effects/{}.json", effectName));
    // The head is named after the last part of the path. Without a slash, npos + 1 wraps to 0 and
    // the whole name is kept.
    return BuildEmitter(parent, effect, effectName.substr(effectName.rfind('/') + 1));
}

ParticleSystem& BuildParticles(SceneObject& parent, std::string_view effectName)
{
    ParticleSystem& head = BuildParticleEmitters(parent, effectName);
    for (ParticleSystem* system : head.Object().AllInChildren<ParticleSystem>())
        system->Object().Add<ParticleRenderer>(*system);
    return head;
}

} // namespace sawline
