#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/Component.h"

namespace sawline {

class Locomotive;
class ParticleSystem;

enum class SmokeType { Default, CyanFire, RedFire, Nitro };
BOOST_DESCRIBE_ENUM(SmokeType, Default, CyanFire, RedFire, Nitro)

// One look of the chimney's smoke. It rises only while the train moves, and trails a little behind it.
class LocomotiveSmoke : public Component {
public:
    explicit LocomotiveSmoke(SmokeType type) : Type(type) {}

    const SmokeType Type;
    float smokeDeviation = 0; // how much slower than the locomotive the plume is

    // Takes over the particle systems of its object and below, and notes their rates.
    void Initialize(Locomotive& source);
    void Enable();
    void Disable();

private:
    struct Emitter {
        Ref<ParticleSystem> system;
        float defaultRateOverTime;
        float defaultRateOverDistance;
    };

    void OnFrame() override;
    void UpdateVfxEmissionSettings() const;

    Ref<Locomotive> locomotive;
    std::vector<Emitter> vfxs;
    bool isShown = false;
};

// Shows one look of the smoke at a time.
class LocomotiveSmokeController : public Component {
public:
    Ref<Locomotive> locomotive;
    std::vector<Ref<LocomotiveSmoke>> smokes;

    void SwitchTo(SmokeType type);
    void ResetSmoke() { SwitchTo(SmokeType::Default); }
    void EnableFireSmoke() { SwitchTo(SmokeType::CyanFire); }
    void ApplyForAllSmokes(const std::function<void(LocomotiveSmoke&)>& action) const;

private:
    // At creation, so that a look which is chosen while the level loads stays.
    void OnCreate() override;
};

} // namespace sawline
