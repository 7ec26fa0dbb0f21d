/*
 * Reports the opening and closing of panels and popups, and the answers to the rating request. The
 * panels go through Report without parameters of their own, though the suite still gets the
 * experiment_id. Ratings take a separate path, because the two services get different parameters.
 */
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/analytics/EventDelivery.h"
#include "targeting/analytics/NameTables.h"

namespace sawline::AnalyticsHandler {

namespace Events = AnalyticsEventsLibrary;

namespace {

constexpr int lowestRate = 1;
constexpr int highestRate = 5;
constexpr int notRated = 0;

void ReportRateUs(int rate, RateUsTrigger trigger)
{
    // The reason for showing goes to product analytics alone; the suite gets just the rate.
    SendToProductAnalytics(Events::rateUs,
                           {{"rate_result", rate}, {"show_reason", NameIn(RateUsTriggerNames, trigger)}});
    FlushProductAnalytics();
    QueueForSuite(Events::rateUs, {{"rate_result", rate}});
    TryLogFirebaseEvents();
}

} // namespace

void ReportInventoryOpened()
{
    Report(Events::openInventory);
}

void ReportInventoryClosed()
{
    Report(Events::closeInventory);
}

void ReportItemsMergePanelOpened()
{
    Report(Events::openItemsMergePanel);
}

void ReportItemsMergePanelClosed()
{
    Report(Events::closeItemsMergePanel);
}

void ReportItemsRecyclePanelOpened()
{
    Report(Events::openItemsRecyclePanel);
}

void ReportItemsRecyclePanelClosed()
{
    Report(Events::closeItemsRecyclePanel);
}

void ReportItemRollbackPopupOpened()
{
    Report(Events::openItemRollbackPopup);
}

void ReportItemRollbackPopupClosed()
{
    Report(Events::closeItemRollbackPopup);
}

void ReportTNTPopUpOpened()
{
    Report(Events::openPopupTNT);
}

void ReportTNTPopUpClosed()
{
    Report(Events::closePopupTNT);
}

void ReportRateUsConfirmed(int rate, RateUsTrigger rateUsTrigger)
{
    // A confirmed 0 becomes 1 and a 7 becomes 5, which keeps 0 free to mean closed without a
    // rating.
    ReportRateUs(std::clamp(rate, lowestRate, highestRate), rateUsTrigger);
}

void ReportRateUsClosed(RateUsTrigger rateUsTrigger)
{
    ReportRateUs(notRated, rateUsTrigger);
}

} // namespace sawline::AnalyticsHandler
