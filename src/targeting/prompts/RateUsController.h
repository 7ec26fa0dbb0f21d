#pragma once

#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/panels/PopupTransition.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class RateUsHand;
class Star;
class ThemedButton;

// Asks for a rating, once for each trigger and at most once in a level, and sends five-star players to the store.
class RateUsController : public UIPanel {
public:
    PopupTransition transition;
    Ref<ThemedButton> laterButton;
    Ref<ThemedButton> yesButton;
    std::vector<Ref<Star>> stars;
    Ref<RateUsHand> rateUsHand;

    // To be told when the popup of a newly unlocked wagon has closed.
    void OnWagonPopupClosed(int wagonLevel);

    void TryShow() override;
    void TryHide() override;

    Event<> OnRateUsClicked;

private:
    using RateUsTrigger = AnalyticsHandler::RateUsTrigger;

    void OnFirstFrame() override;

    Routine AskAtLevelBegin();
    void ShowStarsTutorial(RateUsTrigger trigger);
    Routine DemonstrateRating();
    void UpdateStars(int index);
    Routine Rate(int count);
    Routine FillStars(int count);
    void CleanUpStars() const;
    void AllowConfirming(bool isAllowed) const;

    void Confirm();
    void Postpone();
    void TryOpenStore() const;
    bool CheckIfCanOpenStore() const;

    RoutineSlot starsAnimation; // the demonstration, or the filling after a tap
    RateUsTrigger rateUsTrigger = RateUsTrigger::LevelBegin;
    int ratedStarsCount = 0;
    bool shownAtLevel = false;
};

RateUsController& BuildRateUs(SceneObject& parent);

} // namespace sawline
