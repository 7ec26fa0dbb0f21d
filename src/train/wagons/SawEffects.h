#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"

namespace sawline {

class MeshRenderer;
class ParticleSystem;

// What boosters and attributes show on one saw: an aura, lightning, heat and size.
class SawEffects : public Component {
public:
    Ref<MeshRenderer> sawRenderer;
    Ref<ParticleSystem> auraVFX;
    Ref<ParticleSystem> lightningVFX;

    void ChangeAuraVfxState(bool enable);
    void ChangeLightningVfxState(bool enable);
    void ChangeBigSawState(bool enable) { isBigSawEnabled = enable; }
    bool IsBigSawEnabled() const { return isBigSawEnabled; }

    void EnableHotSaw();
    void DisableHotSaw();

    // Does nothing too soon after the last blink.
    void PlayAuraBlinkAnimation();

private:
    static constexpr float auraBlinkAnimationLength = 0.4f;
    static constexpr float delayBetweenAuraBlink = 1.1f;
    static constexpr float heatAnimationLength = 0.5f;

    // One emitter of the aura, and how it looks at rest.
    struct AuraVfxPartConfiguration {
        Ref<ParticleSystem> part;
        Gradient GradientColorKeys;
        Color StartColor;
        Vec2 StartSize;
    };

    void OnCreate() override;

    // Particles stop with their object, and the train is switched off behind full screens.
    void OnEnable() override;

    Routine BlinkAura();
    Routine ChangeSawHeatProgressTo(float target);

    std::vector<AuraVfxPartConfiguration> auraVfxPartsDefaultConfigurations;
    bool isAuraEnabled = false;
    bool isLightningEnabled = false;
    bool isBigSawEnabled = false;
    bool isSawHot = false;
    float lastAuraBlinkTime = 0;
    RoutineSlot auraBlinkAnimation;
    RoutineSlot heatAnimation;
};

} // namespace sawline
