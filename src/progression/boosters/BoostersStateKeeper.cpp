/*
 * Decides whether another booster may be offered, from the tutorial switch, the time since the
 * last offer and the number of visible buttons. It also clears the pending-ad flag.
 */
#include "progression/boosters/BoostersStateKeeper.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "progression/boosters/BoostersConfig.h"
#include "targeting/ads/ADS.h"

namespace sawline {

bool BoostersStateKeeper::IsOfferStateAvailable() const
{
    // There is no pause before the first offer. After one at 100 with a delay of 12, the next must
    // wait until past 112.
    const bool isPauseOver = !lastOfferTime || Time::Now() > *lastOfferTime + currentOfferDelay;
    return !isBoosterTutorialEnabled && isPauseOver &&
           visibleBoostersAmount < Config<BoostersConfig>().MaxConcurrentVisibleBoostersAmount;
}

void BoostersStateKeeper::OnBoosterEnterOfferState()
{
    const Vec2 delays = Config<BoostersConfig>().DelayRangeBetweenOffers;
    lastOfferTime = Time::Now();
    currentOfferDelay = Random::Range(delays.x, delays.y);
}

void BoostersStateKeeper::OnFirstFrame()
{
    ADS& ads = *ADS::Instance;
    // Any of these three means that the request is no longer pending.
    for (Event<>* event : {&ads.OnRewardedAdDisplayed, &ads.OnRewardedAdFailedToDisplay, &ads.OnRewardAdHiddenEvent})
        event->Subscribe(*this, &BoostersStateKeeper::OnRewardedHandleDisplay);
}

} // namespace sawline
