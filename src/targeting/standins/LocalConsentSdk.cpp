/*
 * Answers each consent request on a later frame from one fixed list. The options and the error
 * callback go unused, since this start has no way to fail.
 */
#include "targeting/standins/LocalConsentSdk.h"

#include "core/config/ServicesConfig.h"
#include "targeting/standins/AnswerLater.h"

namespace sawline {

void LocalConsentSdk::Initialize(const ConsentSdkOptions&, std::function<void(const ConsentReadyStatus&)> onReady,
                                 std::function<void(const std::string&)>)
{
    AnswerLater([this, onReady] {
        isInitialized = true;
        // Members left out keep their defaults, so shouldCollectConsent stays false.
        onReady({.consents = consents, .countryCode = Config<ServicesConfig>().standIns.countryCode});
    });
}

void LocalConsentSdk::ShowFirstLayer(OnAnswer onAnswer)
{
    AnswerLater(std::bind_front(std::move(onAnswer), consents));
}

} // namespace sawline
