#pragma once

#include "engine/assets/Describe.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

class SellingStation;
class TrainMovementController;
class TutorialPrompt;
class UpgradeButton;
class WagonCargo;

// Teaches selling. The station stays shut until a load worth the next two purchases arrives, and then takes the
// throttle out of the player's hand for as long as the sale needs.
class SellTutorial : public TutorialBase {
public:
    Ref<TutorialPrompt> prompt;
    Ref<SellingStation> sellingStation;
    Ref<WagonCargo> wagonCargo;
    Ref<TrainMovementController> movementController;
    std::vector<Ref<UpgradeButton>> lockedButtons;

    Event<> OnLoaded; // there is enough to sell

    void Begin() override { StartRoutine(Teach()); }
    void Finish() override {}

private:
    static constexpr int largestUnsoldLoad = 22; // units

    Routine Teach();
    Routine TrySell();
    void OnCoinsChanged();

    bool IsLoaded() const;
    bool IsInsideTrigger() const;

    bool isSold = false;
};
BOOST_DESCRIBE_STRUCT(SellTutorial, (TutorialBase),
                      (prompt, sellingStation, wagonCargo, movementController, lockedButtons))

} // namespace sawline
