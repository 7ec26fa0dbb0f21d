/*
 * Turns the steps of an ad's life into analytics events. Requests, failed displays and closings
 * share the parameters built by AdParameters, with the outcome under "result". Revenue takes
 * another path: it goes to the attribution service at once and is queued for the suite as two
 * events.
 */
#include "progression/levels/LevelTracker.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/analytics/EventDelivery.h"
#include "targeting/analytics/NameTables.h"
#include "targeting/sdks/Sdks.h"

namespace sawline::AnalyticsHandler {

namespace Events = AnalyticsEventsLibrary;

namespace {

constexpr auto currency = "USD";

// The suite's own standard events.
constexpr auto purchaseEvent = "purchase";
constexpr auto adImpressionEvent = "ad_impression";

Parameters AdParameters(AdType adType, std::string_view placement, const char* result)
{
    // "connection" must stay last, because ReportAdRequestUnsuccessful overwrites the final entry.
    // Late receives the function itself, not its result.
    return {{"ad_type", NameIn(adTypeNames, adType)},
            {"placement", placement},
            {"result", result},
            {"connection", Late{IsNetworkReachable}}};
}

Parameters AdParameters(AdType adType, std::string_view placement, OperationStatus status)
{
    // Turns the status into its name and leaves the rest to the overload above.
    return AdParameters(adType, placement, NameIn(operationStatusNames, status));
}

JsonValue MediationCountry()
{
    return Sdks::Shared().adMediation->CountryCode();
}

} // namespace

void ReportAdRequestSuccessful(AdType adType, std::string_view placement)
{
    // One shown ad gives two events: an ad was available, and its display was started.
    Report(Events::videoAdsAvailable, AdParameters(adType, placement, OperationStatus::Success));
    Report(Events::videoAdsStarted, AdParameters(adType, placement, OperationStatus::Start));
}

void ReportAdRequestUnsuccessful(AdType adType, std::string_view placement)
{
    const Parameters parameters = AdParameters(adType, placement, OperationStatus::NotAvailable);
    // Product analytics counts every miss as a lack of connection.
    Parameters withoutConnection = parameters;
    // Only the copy changes. The suite's parameters below keep the connection check.
    withoutConnection.back().value = false;

    // The two destinations get different parameters here, so the event is sent to each separately
    // instead of through Report.
    SendToProductAnalytics(Events::videoAdsAvailable, withoutConnection);
    FlushProductAnalytics();
    QueueForSuite(Events::videoAdsAvailable, parameters);
    TryLogFirebaseEvents();
}

void ReportAdFailedToDisplay(AdType adType, std::string_view placement)
{
    // AdChannel::Show has already reported a start for this ad, so a failed display appears as a
    // second event of the same name with the result Cancel.
    Report(Events::videoAdsStarted, AdParameters(adType, placement, OperationStatus::Cancel));
}

void ReportAdHidden(AdType adType, std::string_view placement, AdStatus adStatus)
{
    Parameters parameters = AdParameters(adType, placement, NameIn(adStatusNames, adStatus));
    // The level's number is read now, while its name and loop are handed over as functions.
    parameters.insert(parameters.end(), {{"level_number", LevelTracker::ActiveLevel()},
                                         {"level_name", Late{LevelName}},
                                         {"level_loop", Late{LevelLoop}}});
    Report(Events::videoAdsWatch, parameters);
}

void ReportAdRevenue(std::string_view adUnitID, const AdInfo& adInfo)
{
    const IAdMediation& mediation = *Sdks::Shared().adMediation;
    // The identifier is only a view, so it is copied into a string for this call. The country is
    // read at once here, whereas the purchase event below passes a function for it.
    Sdks::Shared().attribution->LogAdRevenue(
        {adInfo.networkName, mediation.VendorName(), currency, adInfo.revenue},
        {{"location", mediation.CountryCode()}, {"adUnitIdentifier", std::string(adUnitID)}});

    // The same revenue goes out under both event names, so adding the two together would count it
    // twice. This event carries the unit from the game's configuration, the next one the unit
    // named in the SDK's ad info.
    QueueForSuite(purchaseEvent, {{"adUnitIdentifier", adUnitID},
                                  {"currency", currency},
                                  {"networkName", adInfo.networkName},
                                  {"value", adInfo.revenue},
                                  {"location", Late{MediationCountry}}});
    QueueForSuite(adImpressionEvent, {{"ad_platform", mediation.VendorName()},
                                      {"ad_source", adInfo.networkName},
                                      {"ad_unit_name", adInfo.adUnitIdentifier},
                                      {"ad_format", adInfo.adFormat},
                                      {"value", adInfo.revenue},
                                      {"currency", currency}});
    // Called once, after both events are in the queue.
    TryLogFirebaseEvents();
}

} // namespace sawline::AnalyticsHandler
