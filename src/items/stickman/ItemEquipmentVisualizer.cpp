/*
 * Plays the effects that follow an animated equip event. Clothing gets an absorption burst at
 * once, and then, like a saw, a pulse that waits for the configured delay before it triggers the
 * stickman's gesture, the stars and the glow. The pulse works from defaults saved on the first
 * frame, so nothing may alter the material's glow or the character's scale before then.
 */
#include "items/stickman/ItemEquipmentVisualizer.h"

#include "core/motion/Progress.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "items/equipment/EquipmentController.h"
#include "items/stickman/StickmanAnimator.h"
#include "items/stickman/StickmanConfig.h"

namespace sawline {

namespace {

constexpr auto glowColor = "_GlowColor";

} // namespace

void ItemEquipmentVisualizer::OnFirstFrame()
{
    characterDefaultGlowColor = characterMaterial->GetColor(glowColor);
    characterDefaultScale = characterTransform->LocalScale();
    EquipmentController::Instance->OnItemEquipped.Subscribe(*this, [this](const Item& item, bool isAnimated) {
        // Nothing is played while the stickman's scene is switched off.
        if (isAnimated && characterTransform->Object().IsActiveInHierarchy())
            Visualize(item);
    });
}

void ItemEquipmentVisualizer::Visualize(const Item& item)
{
    if (item.ItemType() == ItemType::Saw)
        PlayCharacterUpgradeAnimation([this] { stickmanAnimator->PlayArmSwingAnimation(); });
    else if (item.ItemType() != ItemType::Pet)
        PlayAbsorptionAnimation(item.ItemIcon());
}

void ItemEquipmentVisualizer::PlayAbsorptionAnimation(Sprite icon)
{
    // The icon is swapped in before the burst starts, and the effect must have a UIParticle above
    // it in the hierarchy.
    absorptionVfx->Object().FindInParents<UIParticle>()->sprite = std::move(icon);
    absorptionVfx->Play();
    // The ring is passed as the start callback, so it waits for the pulse's delay while the
    // absorption is already running.
    PlayCharacterUpgradeAnimation([this] { stickmanAnimator->PlayClothingAnimation(); }, [this] { ringVfx->Play(); });
}

void ItemEquipmentVisualizer::PlayCharacterUpgradeAnimation(Callback characterAnimationCallback,
                                                            Callback animationStartCallback)
{
    pulse.Restart(*this, Pulse(std::move(characterAnimationCallback), std::move(animationStartCallback)));
}

Routine ItemEquipmentVisualizer::Pulse(Callback characterAnimationCallback, Callback animationStartCallback)
{
    const StickmanConfig& config = Config<StickmanConfig>();
    co_await Seconds(config.upgradeAnimationDelay);
    characterAnimationCallback();
    characterUpgradeVfx->Play();
    if (animationStartCallback)
        animationStartCallback();

    for (float progress : Steps(config.upgradeAnimationLength)) {
        // Scales the saved default and not the current value, so a pulse that is restarted midway
        // does not build on the last one: a default of 1 and a curve value of 1.2 give 1.2 either
        // way.
        characterTransform->SetLocalScale(characterDefaultScale * config.upgradeCharacterScaleCurve.Evaluate(progress));
        characterMaterial->SetColor(glowColor, Lerp(characterDefaultGlowColor, config.upgradeGlowColor,
                                                    config.upgradeGlowCurve.Evaluate(progress)));
        co_await NextFrame();
    }
    ResetGlowColors();
}

void ItemEquipmentVisualizer::ResetGlowColors() const
{
    characterMaterial->SetColor(glowColor, characterDefaultGlowColor);
}

} // namespace sawline
