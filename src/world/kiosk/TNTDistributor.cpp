/*
 * Hands out the TNT in return for an ad, a skip-it or nothing. Each route first reports the
 * request to the station and then ends in GetTNT, which marks the reward as received and adds the
 * pack to the inventory. With an ad, that second half waits for the ad's callback.
 */
#include "world/kiosk/TNTDistributor.h"

#include "items/shop/redirects/SkipItPopups.h"
#include "persistence/wallet/Inventory.h"
#include "targeting/ads/ADS.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "world/kiosk/TNTBuyStation.h"

namespace sawline {

TNTDistributor::TNTDistributor(TNTBuyStation& tntBuyStation) : tntBuyStation(tntBuyStation) {}

void TNTDistributor::GetTNTForRewardWithOffer()
{
    if (!SkipItOfferPopup::IsDue())
        return GetTNTForReward();
    // While this popup is open no request has been reported, so the kiosk's offer goes on.
    SkipItOfferPopup::Instance->Show([this] { tntBuyStation->ResetInteractionState(); }, [this] { GetTNTForReward(); });
}

void TNTDistributor::GetTNTForReward()
{
    OnGetRequest();
    // The callback can outlive the distributor, so it checks its Ref before use.
    ADS::Instance->TryShowRewardedAd(AnalyticsEventsLibrary::viewRWTNT, [self = Ref(*this)] {
        if (self)
            self->GetTNT("tnt_popup_reward_button");
    });
}

void TNTDistributor::GetTNTForFree()
{
    OnGetRequest();
    GetTNT("tnt_popup_free_button");
}

void TNTDistributor::GetTNTForSkipIt()
{
    OnGetRequest();
    Inventory::Shared().skipits.Add(-1, "tnt_popup");
    GetTNT("tnt_popup_skipits_button");
}

void TNTDistributor::OnGetRequest()
{
    tntBuyStation->OnRewardRequested();
}

void TNTDistributor::GetTNT(std::string source)
{
    tntBuyStation->OnRewardReceive();
    Inventory::Shared().tnt.Add(tntDistributionAmount, std::move(source));
}

} // namespace sawline
