#pragma once

#include "engine/effects/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace sawline {

// Emits particles and lets them age. Playing, stopping and clearing also reach the systems of its descendants.
// A particle keeps only what it was born with, and its flight is worked out when it is drawn.
class ParticleSystem : public Component {
public:
    // How a living particle looks now, in the world.
    struct Appearance {
        Vec3 position;
        Vec3 velocity;
        float size;
        float rotation;
        float yaw;
        Vec3 tumbleAxis;
        Color color;
    };

    explicit ParticleSystem(const ParticleSettings& settings = {}) : settings(settings) {}

    // May be edited while it plays.
    ParticleSettings settings;
    bool isEmissionEnabled = true;

    // When emission has ended and the last particle, also of the descendants, has gone.
    Event<> OnCompleted;
    bool deactivatesWhenCompleted = false;

    // Playing starts the emission over unless it is still emitting. Stopping lets the particles live on.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);

    bool IsEmitting() const { return isEmitting; }
    bool IsPlaying() const { return isPlaying; }

    size_t ParticleCount() const { return particles.size(); }
    std::vector<Appearance> Appearances() const;

private:
    struct Particle {
        Vec3 origin; // less the wind's way up to its birth
        Vec3 velocity;
        Vec3 tumbleAxis;
        Color color;
        float age;
        float lifetime;
        float scale;
        float size;
        float rotation;
        float spin;
        float yaw;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void StartEmission();
    void AdvanceEmission(float deltaTime);
    void EmitBursts(float from, float to);
    void EmitAlongPath(float deltaTime);
    void Spawn(Vec3 emitterShift, float age);
    bool HasLivingFamily() const;
    Appearance AppearanceOf(const Particle& particle) const;

    std::vector<Particle> particles;
    bool isPlaying = false;
    bool isEmitting = false;
    float elapsed = 0; // since playing began, the start delay included
    float owedParticles = 0;
    std::optional<Vec3> lastPosition;
    Vec3 windWay;
};

// Builds the emitters of data/effects/<name>.json as a child of the parent, seen by the cameras.
ParticleSystem& BuildParticles(SceneObject& parent, std::string_view effectName);

// The same without anything that draws them.
ParticleSystem& BuildParticleEmitters(SceneObject& parent, std::string_view effectName);

} // namespace sawline
