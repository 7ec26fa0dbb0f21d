#pragma once

#include "engine/scene/Singleton.h"
#include "ui/kit/Kit.h"

namespace sawline {

// The base of the two popups about skip-its, which spring up and vanish in a moment.
class SkipItPopup : public Component {
public:
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> window;
    Ref<Button> dismissButton;

    void Hide() { transition.Restart(*this, Transit(false)); }

protected:
    void OnFirstFrame() override;
    void Appear(std::function<void()> onDismissed);

    std::function<void()> onDismiss;

private:
    void OnDismiss();
    Routine Transit(bool isAppearing);
    void SetVisibility(float share) const;

    RoutineSlot transition;
};

// Explains skip-its.
class SkipItInfoPopup : public SkipItPopup {
public:
    void Show(std::function<void()> onDismissed = {}) { Appear(std::move(onDismissed)); }
};

// Points a player who is about to watch an ad to the shop's skip-its, once in a run.
class SkipItOfferPopup : public SceneSingleton<SkipItOfferPopup, SkipItPopup> {
public:
    static inline bool IsShown = false;

    Ref<Button> acceptButton;

    // It has not been shown yet, and the player has no skip-it.
    static bool IsDue();
    // The callbacks run at the click. Once it has been shown, this does nothing and calls neither.
    void Show(std::function<void()> onAccepted = {}, std::function<void()> onDismissed = {});

private:
    void OnFirstFrame() override;
    void OnAccept();

    std::function<void()> onAccept;
};

SkipItInfoPopup& BuildSkipItInfoPopup(SceneObject& parent);
SkipItOfferPopup& BuildSkipItOfferPopup(SceneObject& parent);

} // namespace sawline
