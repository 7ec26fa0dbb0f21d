/*
 * Reports what happens to items, currency and nitro. The public functions choose an event name and
 * pass their values to a helper that builds the parameters shared by related events, so a change
 * to a helper changes each event that uses it. Merges and lootbox purchases have parameters of
 * their own and call Report directly.
 */
#include "progression/levels/LevelTracker.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/analytics/EventDelivery.h"

namespace sawline::AnalyticsHandler {

namespace Events = AnalyticsEventsLibrary;

namespace {

std::string Amount(float value)
{
    // Amounts travel as text with a fixed number of decimals, not as numbers.
    return ToFixed(value, 2);
}

std::string LevelText()
{
    return ToText(LevelTracker::ActiveLevel());
}

void ReportWornItem(const char* event, std::string_view name, std::string_view rarity, int level)
{
    // The item's level is text here but a number in ReportRefund, though both use the key
    // "item_level". Changing either changes the type that the services receive.
    Report(event,
           {{"item_name", name}, {"item_rarity", rarity}, {"item_level", ToText(level)}, {"level", LevelText()}});
}

void ReportRefund(const char* event, std::string_view name, ItemType itemType, std::string_view rarity, int level,
                  int blueprintsCount)
{
    // Level and blueprint count stay numbers in this event.
    Report(event, {{"item_name", name},
                   {"item_type", ToText(itemType)},
                   {"item_rarity", rarity},
                   {"item_level", level},
                   {"blueprints_count", blueprintsCount}});
}

void ReportCurrency(const char* event, std::string_view currencyType, std::string_view source, float value,
                    float balance)
{
    // The value goes out as the caller gave it, with no sign added for spending. Progress is
    // computed at the time of the call, while the level's name is passed as a function.
    Report(event, {{"currency_type", currencyType},
                   {"currency_changes_source", source},
                   {"currency_affecting_value", Amount(value)},
                   {"currency_balance", Amount(balance)},
                   {"level_name", Late{LevelName}},
                   {"global_progress", Amount(GlobalProgress())}});
}

void ReportNitro(const char* event, Parameters parameters)
{
    // The parameters are taken by value, so the shared entries can be put in front without
    // touching the caller's list. A deactivation thus carries level_name, global_progress,
    // nitro_amount and duration, in that order.
    parameters.insert(parameters.begin(),
                      {{"level_name", Late{LevelName}}, {"global_progress", Amount(GlobalProgress())}});
    Report(event, parameters);
}

} // namespace

void ReportItemsMerge(std::string_view itemName, std::string_view itemRarity, std::string_view itemType,
                      std::string_view refundedBlueprintsAmount)
{
    // The refunded amount arrives as text and is passed on unchanged. The origin is the bare level
    // number, such as "7".
    Report(Events::mergeItems, {{"item_name", itemName},
                                {"item_rarity", itemRarity},
                                {"item_type", itemType},
                                {"refunded_blueprints_amount", refundedBlueprintsAmount},
                                {"merge_origin", LevelText()}});
}

void ReportItemEquip(std::string_view name, std::string_view rarity, int level)
{
    ReportWornItem(Events::equipItem, name, rarity, level);
}

void ReportItemUnequip(std::string_view name, std::string_view rarity, int level)
{
    ReportWornItem(Events::unequipItem, name, rarity, level);
}

void ReportItemRollback(std::string_view name, ItemType itemType, std::string_view rarity, int level,
                        int blueprintsCount)
{
    // A rollback and a recycling differ only in the event name, so both go through ReportRefund.
    ReportRefund(Events::itemRollback, name, itemType, rarity, level, blueprintsCount);
}

void ReportItemsRecycled(std::string_view name, ItemType itemType, std::string_view rarity, int level,
                         int blueprintsCount)
{
    ReportRefund(Events::itemsRecycled, name, itemType, rarity, level, blueprintsCount);
}

void ReportLootboxPurchase(std::string_view lootboxType)
{
    // The origin has a prefix here, unlike that of a merge: at level 7 it is "level_7".
    Report(Events::lootboxPurchase, {{"lootbox_type", lootboxType}, {"purchase_origin", "level_" + LevelText()}});
}

void ReportCurrencyObtaining(std::string_view currencyType, std::string_view source, float obtainedValue, float balance)
{
    // The balance is the caller's figure; nothing here works it out from the obtained value.
    ReportCurrency(Events::obtainedCurrency, currencyType, source, obtainedValue, balance);
}

void ReportCurrencySpending(std::string_view currencyType, std::string_view source, float spendingValue, float balance)
{
    ReportCurrency(Events::spentCurrency, currencyType, source, spendingValue, balance);
}

void NitroActivated(float nitroAmount)
{
    // Activation has no duration to give yet, so it carries the amount alone.
    ReportNitro(Events::nitroActivated, {{"nitro_amount", Amount(nitroAmount)}});
}

void NitroDeActivated(float nitroAmount, float duration)
{
    // The only nitro event with both figures: the amount and the duration.
    ReportNitro(Events::nitroDeactivated, {{"nitro_amount", Amount(nitroAmount)}, {"duration", Amount(duration)}});
}

void ReportNitroDepleted(float duration)
{
    // Carries no amount, only the duration.
    ReportNitro(Events::nitroDepleted, {{"duration", Amount(duration)}});
}

} // namespace sawline::AnalyticsHandler
