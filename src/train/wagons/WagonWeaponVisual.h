#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class MeshRenderer;
class ParticleSystem;
class WorldText;

// What is seen of a saw wagon: its level's colour and number, and how it drops in, swells and shrinks away.
class WagonWeaponVisual : public Component {
public:
    // Material slot 1 of each shows the level's colour.
    Ref<MeshRenderer> bodyRenderer;
    Ref<MeshRenderer> sawRenderer;
    Ref<WorldText> levelDisplayField;
    Ref<ParticleSystem> poofVFX;
    Ref<ParticleSystem> upgradeVFX;

    void SetLevel(int level) const;

    // The wagon runs these, and puts the model to rest when they end or are cut short.
    Routine AppearAnimation() const;
    Routine UpgradeAnimation() const;
    void ShrinkTo(float share) const;
    void Rest() const;

private:
    static constexpr float restScale = 0.5f;
    static constexpr float appearanceAnimationLength = 0.35f;
    static constexpr float upgradeAnimationLength = 0.25f;

    void SetGlow(float strength) const;
};

} // namespace sawline
