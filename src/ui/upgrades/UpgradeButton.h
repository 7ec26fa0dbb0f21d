#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "ui/widgets/EventTriggerButton.h"

namespace sawline {

// The button of one train upgrade. It decides nothing: the upgrades controller tells it what to show, and hears of the
// presses that it accepts.
class UpgradeButton : public Component {
public:
    Ref<EventTriggerButton> button;
    Ref<UIImage> background;
    Ref<UIImage> innerBackground; // behind the price
    Ref<RectTransform> picture;   // the room for the upgrade's icon
    Ref<Text> titleField;
    Ref<Text> secondaryField; // null on a button that shows no level
    Ref<Text> priceField;
    Ref<Text> maxField;
    Ref<Text> freeField;
    Ref<SceneObject> priceArea;
    Ref<ParticleSystem> glowVfx;
    Ref<ParticleSystem> freeUpgradeVfx;
    Ref<ParticleSystem> touchVfx;
    Ref<ParticleSystem> destructionVfx;

    Event<const PointerEvent&> OnInteraction;
    bool IsFree = false;

    // A press on a forbidden button only shakes it.
    bool IsInteractable() const { return isInteractable; }
    void AllowInteraction();
    void ForbidInteracton();
    void UpdateVisualState();

    void SetPrice(double price);
    void SetLevel(int level);
    void ShowMaxField() { maxField->Object().SetActive(true); }
    void HideMaxField() { maxField->Object().SetActive(false); }
    void ShowFreeField() { freeField->Object().SetActive(true); }
    void HideFreeField() { freeField->Object().SetActive(false); }
    void ShowPriceField() { priceArea->SetActive(true); }
    void HidePriceField() { priceArea->SetActive(false); }

    // The button stops being free at once, and sheds its gold a moment later. Breaking that off keeps the gold.
    void StartFreeState();
    void FinishFreeState(const PointerEvent& pointer, std::function<void()> onComplete = {});
    void BreakFinishFreeState();

private:
    void OnCreate() override;

    void HandleInterction(const PointerEvent& pointer);

    // The look of a free upgrade.
    void EnableGoldTitle();
    void DisableGoldTitle();
    void ChangeGlowVfxState(bool enable);
    void ResetGlow();
    void PlayTouchVfx(const PointerEvent& pointer);
    void PlayDestructionVfx();
    Routine ShedGold(std::function<void()> onComplete);

    // One of these runs at a time, and each starts from the button at rest.
    void OnStartTransformAnimation();
    Routine Pulse();
    Routine Shake();
    Routine PlayAccentAnimation();

    bool isInteractable = false;
    std::shared_ptr<Material> glowMaterial;
    RoutineSlot transformationAnim;
    RoutineSlot finishFreeStateAnimation;
    RoutineSlot destructibleVfxEnd;
    RoutineSlot freeUpgradeVfxEnd;
    RoutineSlot touchVfxEnd;
};

} // namespace sawline
