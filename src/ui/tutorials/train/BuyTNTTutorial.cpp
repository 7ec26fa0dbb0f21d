/*
 * Teaches the player to get TNT at the kiosk and then to throw it. Whoever owns some already goes
 * straight to the throw. The routine checks the kiosk and the wallet frame by frame, while the
 * throw arrives as an event and is kept in a flag that the routine waits on. The TNT feature stays
 * locked until there is something to throw.
 */
#include "ui/tutorials/train/BuyTNTTutorial.h"

#include "core/input/InputService.h"
#include "engine/canvas/controls/Button.h"
#include "persistence/wallet/Inventory.h"
#include "progression/features/FeaturesUnlocker.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/tnt/TNTLauncher.h"
#include "ui/tnt/TNTPopUp.h"
#include "ui/tutorials/TutorialsConfig.h"
#include "ui/tutorials/hints/TutorialPrompt.h"
#include "ui/tutorials/train/BuildingStops.h"
#include "world/kiosk/TNTBuyStation.h"

namespace sawline {

namespace {

bool OwnsTNT()
{
    return Inventory::Shared().tnt.Value() > 0;
}

} // namespace

void BuyTNTTutorial::Begin()
{
    tntBuyStation->SetTutorialState(true);
    FeaturesUnlocker::Lock(UnLockableFeatureType::TNT);
    StartRoutine(Teach());
}

void BuyTNTTutorial::Finish()
{
    useTNTHint.Hide();
    // The kiosk loop can end with input still disabled, so it is given back here.
    InputService::Instance->EnableInput();
    AnalyticsHandler::ReportTutorialComplete(AnalyticsHandler::TutorialType::BuyTNT);
}

Routine BuyTNTTutorial::Teach()
{
    if (!OwnsTNT()) {
        co_await LeadToKiosk();
        prompt->Hide();
        getTNTInteractiveHand->Show(tntBuyStation->tntPopUp->freeButton->GetRect());
        // Owning TNT is not enough: the popup must be closed as well before the throw is taught.
        co_await Until([this] { return OwnsTNT() && !IsPopUpOpen(); });
        getTNTInteractiveHand->Hide();
    }
    tntBuyStation->SetTutorialState(false);
    // Must come before the throw, which needs the feature that Begin locked.
    FeaturesUnlocker::UnLock(UnLockableFeatureType::TNT);
    co_await LeadToThrow();
    EndTutorial();
}

// The popup opens only beside the kiosk and never while the train drives itself. Elsewhere a lock would be for good.
Routine BuyTNTTutorial::LeadToKiosk() const
{
    InputService& input = *InputService::Instance;
    while (!IsPopUpOpen()) {
        const int misses = tntBuyStation->MissedInteractionsCount;
        // Checked anew each frame, so a lock is lifted as soon as the train leaves the kiosk or
        // starts to drive itself. Input is taken only after enough misses, and only on the middle
        // cell.
        if (!tntBuyStation->IsInteracting() || TrainMovementController::Instance->IsAutoMovementEnabled())
            input.EnableInput();
        else if (misses >= missesBeforeStop && IsAtMiddleOf(*locomotive, *tntBuyStation))
            input.DisableInput();

        // Asking every frame is fine, as the prompt ignores words that are already up.
        if (misses >= missesBeforePrompt)
            prompt->Show(Config<TutorialsConfig>().stopAtKioskText);
        co_await NextFrame();
    }
}

Routine BuyTNTTutorial::LeadToThrow()
{
    isLaunched = false;
    // Subscribed before the delay, so a throw made while the hand is still to come counts too.
    tntLauncher->OnTNTLaunched.Subscribe(*this, [this] { isLaunched = true; });
    useTNTHint.fadeMask->Highlight(tntLaunchButton->GetRect());
    co_await Seconds(useHandDelay);

    useTNTHint.interactiveHand->Show(tntLaunchButton->GetRect());
    co_await Until([this] { return isLaunched; });
    tntLauncher->OnTNTLaunched.Unsubscribe(*this);
}

bool BuyTNTTutorial::IsPopUpOpen() const
{
    return tntBuyStation->PopUpState() == PopUpState::Open;
}

} // namespace sawline
