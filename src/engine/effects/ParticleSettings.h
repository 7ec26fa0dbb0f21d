#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

namespace sawline {

// Particles of World space stay where they were born; those of Local space move with their emitter.
enum class ParticleSpace { World, Local };
BOOST_DESCRIBE_ENUM(ParticleSpace, World, Local)

// Where particles start and which way they fly. Cone and Box emit along +y; Ring and Fan emit outwards, Ring on the
// ground and Fan in the plane of the screen, for the interface.
enum class EmitterShape { Sphere, Hemisphere, Cone, Ring, Fan, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Ring, Fan, Box)

enum class ParticleSprite { Glow, Disc, Puff, Sparkle, Star, Ring, Square, Flame, Bolt };
BOOST_DESCRIBE_ENUM(ParticleSprite, Glow, Disc, Puff, Sparkle, Star, Ring, Square, Flame, Bolt)

// A sprite faces the camera, lies on the ground, or faces the camera with its top along its flight.
enum class ParticleFacing { Camera, Ground, Velocity };
BOOST_DESCRIBE_ENUM(ParticleFacing, Camera, Ground, Velocity)

struct ParticleBurst {
    float time = 0;
    int count = 1;
    float repeatInterval = 0; // 0: once per loop
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (time, count, repeatInterval))

// One emitter. A Vec2 is a range from which each particle draws its own value; angles are degrees.
struct ParticleSettings {
    // Emission
    float duration = 1;
    bool isLooping = false;
    bool playsOnEnable = true;
    float startDelay = 0;
    float rateOverTime = 0;
    float rateOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    // Birth
    ParticleSpace space = ParticleSpace::World;
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25; // of a Cone, from its axis
    Vec3 box{1};
    Vec2 lifetime{1};
    Vec2 speed{0};
    Vec2 size{0.3f};
    Vec2 rotation{0};
    Vec2 spin{0};
    float startYaw = 0; // radians, for models and sprites on the ground
    Color startColor;
    std::vector<Color> palette; // if any, each particle is tinted with one of them

    // Flight
    float gravity = 0;                        // units per second squared, downwards
    float drag = 0;                           // per second
    std::optional<Vec3> velocityOverLifetime; // a wind that carries all living particles
    std::optional<float> floor;               // the height at which they come to lie
    Gradient colorOverLifetime;
    Curve sizeOverLifetime = 1;

    // Look: a sprite, or a lit model that tumbles as it spins.
    ParticleSprite sprite = ParticleSprite::Glow;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1; // height over width
    bool isAdditive = false;
    std::string model;

    void Validate() const
    {
        Require(duration > 0, "duration", "must be above 0");
        Require(lifetime.x > 0 && lifetime.y >= lifetime.x, "lifetime", "must be a rising range above 0");
    }
};
BOOST_DESCRIBE_STRUCT(ParticleSettings, (),
                      (duration, isLooping, playsOnEnable, startDelay, rateOverTime, rateOverDistance, bursts,
                       maxParticles, space, shape, radius, angle, box, lifetime, speed, size, rotation, spin, startYaw,
                       startColor, palette, gravity, drag, velocityOverLifetime, floor, colorOverLifetime,
                       sizeOverLifetime, sprite, facing, stretch, isAdditive, model))

// A file under data/effects: an emitter, its place on its parent, and further emitters that play with it.
struct ParticleEffect : ParticleSettings {
    std::string name;
    Vec3 position;
    Vec3 eulerAngles;
    std::vector<ParticleEffect> children;
};
BOOST_DESCRIBE_STRUCT(ParticleEffect, (ParticleSettings), (name, position, eulerAngles, children))

} // namespace sawline
