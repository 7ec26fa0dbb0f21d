#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Component.h"

namespace sawline {

class MeshRenderer;

// The light that plays over the locomotive's paint. A new request ends the running animation of its own kind.
class LocomotiveGlow : public Component {
public:
    std::vector<Ref<MeshRenderer>> glowingMeshRenderers;

    // A flash over everything.
    void SetOverlayColor(Color color);
    void ResetOverlayColor(float delay);

    // A shimmer that runs through the glow.
    void ChangeGlowNoisePowerTo(float power, float duration = changeGlowAnimationLength);
    void ResetGlowNoisePower() { ChangeGlowNoisePowerTo(0, resetGlowAnimationLength); }

    // One bright line from front to back. Ignored while one is on its way.
    void PlayGlowLineAnimation();

    // The colour belongs to the caller until it is reset.
    void ChangeGlowColorTo(Color color, float intensity);
    void PlayGlowColorAnimation(float power, float glowSpeed, Gradient gradient);
    void ResetGlowColor(float length);

    // An upgrade's yellow pulse, from 0 to 1. It leaves a colour alone that somebody owns.
    void BeginUpgradePulse();
    void ShowUpgradePulse(float strength);

private:
    static constexpr float changeGlowAnimationLength = 0.5f;
    static constexpr float glowLineAnimationLength = 0.5f;
    static constexpr float resetGlowAnimationLength = 0.5f;

    void Show(ShaderProperty property, Vec4 value);
    Routine Fade(ShaderProperty property, Vec4 target, float duration);
    Routine CycleGlowColor(float glowSpeed, Gradient gradient);

    PropertyBlock propertyBlock;
    bool isForcedGlowColor = false;
    RoutineSlot overlayColorAnimation;
    RoutineSlot changeGlowNoisePowerAnimation;
    RoutineSlot changeGlowColorAnimation;
    RoutineSlot glowLineAnimation;
};

} // namespace sawline
