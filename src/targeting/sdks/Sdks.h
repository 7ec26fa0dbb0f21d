#pragma once

#include "core/helpers/SharedAsset.h"
#include "targeting/sdks/IAdMediation.h"
#include "targeting/sdks/IAnalyticsSuite.h"
#include "targeting/sdks/IAttribution.h"
#include "targeting/sdks/IConsentSdk.h"
#include "targeting/sdks/IProductAnalytics.h"
#include "targeting/sdks/ISocialSdk.h"

namespace sawline {

// The outside SDKs. Each is a local stand-in until another is put in its place, which must happen before the boot.
struct Sdks : SharedAsset<Sdks> {
    Sdks();

    std::unique_ptr<IProductAnalytics> productAnalytics;
    std::unique_ptr<IAnalyticsSuite> analyticsSuite;
    std::unique_ptr<IAttribution> attribution;
    std::unique_ptr<ISocialSdk> social;
    std::unique_ptr<IAdMediation> adMediation;
    std::unique_ptr<IConsentSdk> consent;
};

} // namespace sawline
