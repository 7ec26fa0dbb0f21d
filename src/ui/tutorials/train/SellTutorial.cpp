/*
 * Walks the player through one sale: collect a load, drive to the station, stop, sell. Teach keeps
 * the station shut while it waits, and hands over to TrySell each time the train is alongside and
 * inside the trigger. TrySell opens the station and watches the coins; OnCoinsChanged sets isSold,
 * which ends both TrySell's wait and Teach's loop.
 */
#include "ui/tutorials/train/SellTutorial.h"

#include "core/input/InputService.h"
#include "persistence/wallet/Inventory.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/cargo/WagonCargo.h"
#include "train/movement/TrainMovementController.h"
#include "ui/tutorials/TutorialsConfig.h"
#include "ui/tutorials/hints/TutorialPrompt.h"
#include "ui/tutorials/train/BuildingStops.h"
#include "ui/upgrades/UpgradeButton.h"
#include "world/station/SellingStation.h"

namespace sawline {

Routine SellTutorial::Teach()
{
    const auto& config = Config<TutorialsConfig>();
    sellingStation->isInteractionAllowed = false;
    prompt->Show(config.collectText);
    co_await Until([this] { return IsLoaded(); });
    OnLoaded.Raise();

    // A train that leaves the trigger unsold comes round again: the station is shut and the
    // driving prompt returns.
    for (isSold = false; !isSold;) {
        sellingStation->isInteractionAllowed = false;
        prompt->Show(config.driveToStationText);
        co_await Until([this] { return IsAlongside(*wagonCargo, *sellingStation) && IsInsideTrigger(); });
        co_await TrySell();
    }

    AnalyticsHandler::ReportTutorialComplete(AnalyticsHandler::TutorialType::SellResources);
    prompt->Hide();
    EndTutorial();
}

// Out of the trigger nothing can be sold, so there the player must be free to drive on.
Routine SellTutorial::TrySell()
{
    if (movementController->IsAccelerating())
        prompt->Show(Config<TutorialsConfig>().sell.hint.text);
    // Three ways out: the train reaches the middle, the player lets go, or the train rolls out of
    // the trigger.
    co_await Until([this] {
        return IsAtMiddleOf(*wagonCargo, *sellingStation) || !movementController->IsAccelerating() ||
               !IsInsideTrigger();
    });

    // Subscribed before the station opens, so that the first payment is not missed. A change of
    // coins outside this attempt does not count as a sale.
    Event<>& coinsChanged = Inventory::Shared().coins.OnValueChanged;
    coinsChanged.Subscribe(*this, &SellTutorial::OnCoinsChanged);
    sellingStation->isInteractionAllowed = true;
    InputService::Instance->DisableInput();
    co_await Until([this] { return isSold || !IsInsideTrigger(); });
    // Reached whether the sale was made or the train left, so input cannot stay disabled after an
    // attempt.
    InputService::Instance->EnableInput();
    coinsChanged.Unsubscribe(*this);
}

void SellTutorial::OnCoinsChanged()
{
    isSold = true;
    for (const Ref<UpgradeButton>& button : lockedButtons)
        button->ForbidInteracton();
}

bool SellTutorial::IsLoaded() const
{
    // A load of exactly 22 is not enough; it has to exceed that.
    return wagonCargo->UtilizedCapacity() > largestUnsoldLoad;
}

bool SellTutorial::IsInsideTrigger() const
{
    // One shared cell between the two triggers is enough.
    return std::ranges::any_of(wagonCargo->Trigger(),
                               [this](Vec2Int cell) { return sellingStation->Trigger().contains(cell); });
}

} // namespace sawline
