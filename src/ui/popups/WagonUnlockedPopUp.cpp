/*
 * Shows a new wagon's picture, level and gain in damage when the wagons controller reports a
 * higher top level. ShowPopUp pauses the game, fills in the texts, starts the transition and sets
 * off confetti. The close button leads to HidePopUp, which reports the level kept from the showing
 * and lifts the pause. The event and the button are subscribed to while the component is enabled.
 */
#include "ui/popups/WagonUnlockedPopUp.h"

#include "core/audio/AudioService.h"
#include "core/config/GameConfig.h"
#include "core/decor/Floater.h"
#include "core/helpers/Delays.h"
#include "core/helpers/OneShotParticles.h"
#include "core/scenes/PauseManager.h"
#include "core/text/NumberTexts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "train/wagons/WagonWeaponConfig.h"
#include "train/wagons/WagonsController.h"
#include "ui/kit/Kit.h"
#include "ui/popups/GameplayPopUpTransition.h"
#include "ui/upgrades/WagonIcons.h"

namespace sawline {

namespace {

constexpr float confettiActivationPercent = 0.1f;
constexpr float maxDamageTextWidth = 135;
constexpr float damageRowSpacing = 20;

// Lays out the old damage, an arrow and the new damage on one pill. With both labels at their
// widest the row takes 90 + 135 + 64 + 135 and three gaps of 20, which is 484 of the pill's 560.
void AddDamageRow(Parent content, WagonUnlockedPopUp& popup)
{
    UIImage& pill = AddShape(content, Shape::Pill, Tone::Dark, Place::Inside(Anchor::top, {560, 110}, {0, 564}));
    LinearLayout& row = AddRow(pill, Place::Fill(), damageRowSpacing);
    AddIcon(row, "saw", Place::Sized(Vec2(90)));
    popup.previousDamageField = AddFittedLabel(row, "", TextRole::Heading, maxDamageTextWidth);
    AddIcon(row, "arrow", Place::Sized(Vec2(64)));
    popup.currentDamageField = AddFittedLabel(row, "", TextRole::Heading, maxDamageTextWidth);
    popup.currentDamageField->color = SwatchOf(Tone::Green).light;
}

} // namespace

void WagonUnlockedPopUp::ShowPopUp(int wagonLevel)
{
    // Must come before the pause: with no popup on screen there would be no button to lift it.
    if (Config<GameConfig>().DisableUnlockedWagonPopup)
        return;
    PauseManager::Instance->SetPause(true);
    AudioService::Instance->PlaySfx(SfxTypeID::OpenPopUp);

    const auto& config = Config<WagonWeaponConfig>();
    cashedWagonlevel = wagonLevel;
    previewImage->sprite = PreviewOutlineImage(wagonLevel);
    levelField->text = fmt::format("Level {0}", wagonLevel);
    // The comparison is with the level just below, not with the wagon the player had before: level
    // 5 shows the damage of levels 4 and 5.
    previousDamageField->text = Helpers::GetDoubleWithPostfix(config.OfLevel(wagonLevel - 1).damage);
    currentDamageField->text = Helpers::GetDoubleWithPostfix(config.OfLevel(wagonLevel).damage);

    transition->PlayTransitionAnimation(PopUpState::Open);
    // The confetti bursts 0.1 * 0.2 = 0.02 seconds after the opening starts, while the window is
    // still growing.
    CallWithDelay(*this, confettiActivationPercent * GameplayPopUpTransition::transitionDuration,
                  [this] { PlayOneShot(*confettiVFX, confetti); });
}

void WagonUnlockedPopUp::HidePopUp()
{
    transition->PlayTransitionAnimation(PopUpState::Closed);
    // Raised as the closing starts, not when the window is gone, and before the pause is lifted.
    OnWagonPopupClosed.Raise(cashedWagonlevel);
    PauseManager::Instance->SetPause(false);
}

void WagonUnlockedPopUp::OnEnable()
{
    wagonsController->OnHighestWagonLevelIncreased.Subscribe(*this, &WagonUnlockedPopUp::ShowPopUp);
    closeButton->OnClick.Subscribe(*this, &WagonUnlockedPopUp::HidePopUp);
}

void WagonUnlockedPopUp::OnDisable()
{
    // Either reference may be empty by now, and there is then nothing to unsubscribe from.
    if (wagonsController)
        wagonsController->OnHighestWagonLevelIncreased.Unsubscribe(*this);
    if (closeButton)
        closeButton->OnClick.Unsubscribe(*this);
}

WagonUnlockedPopUp& BuildWagonUnlockedPopUp(SceneObject& parent, WagonsController& wagonsController)
{
    const Frame frame =
        AddPopup(parent, "WagonUnlockedPopUp", {.title = "New Wagon!", .size = {880, 1070}, .hasCloseButton = false});
    auto& popup = frame.object.Add<WagonUnlockedPopUp>();
    // OnEnable uses this reference and the close button, so both must be set before it runs.
    popup.wagonsController = wagonsController;
    popup.transition = frame.object.Add<GameplayPopUpTransition>(frame);

    UIImage& stage = AddStage(frame.content, 540);
    popup.previewImage = AddIcon(stage, PreviewOutlineImage(1), Place::At(Anchor::center, Vec2(350), {0, 56}));
    popup.previewImage->Object().Add<Floater>(2.0f, 8.0f);
    popup.levelField = AddLabel(stage, "", Place::Bottom(140), {.role = TextRole::Title, .finish = TextFinish::Gold});
    AddDamageRow(frame.content, popup);

    popup.closeButton = AddButton(frame.content, "Continue", Place::Inside(Anchor::bottom, Sizes::button),
                                  {.text = "Great!", .icon = "check", .sound = SfxTypeID::ClosePopup});
    popup.confettiVFX = AddUIParticles(frame.window, "ui/Confetti", Place::At(Anchor::center, {}, {0, 220}));
    return popup;
}

} // namespace sawline
