/*
 * Fills every slot of the SDK set with a local implementation, so code that reaches an SDK through
 * Sdks::Shared() finds an object there from the start.
 */
#include "targeting/sdks/Sdks.h"

#include "targeting/standins/LocalAdMediation.h"
#include "targeting/standins/LocalAnalytics.h"
#include "targeting/standins/LocalConsentSdk.h"

namespace sawline {

Sdks::Sdks()
    : productAnalytics(std::make_unique<LocalProductAnalytics>()),
      analyticsSuite(std::make_unique<LocalAnalyticsSuite>()),
      attribution(std::make_unique<LocalAttribution>()),
      social(std::make_unique<LocalSocialSdk>()),
      adMediation(std::make_unique<LocalAdMediation>()),
      consent(std::make_unique<LocalConsentSdk>())
{
}

} // namespace sawline
