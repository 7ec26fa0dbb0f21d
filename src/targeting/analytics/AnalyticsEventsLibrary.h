/*
 * Gives each event name one compile-time constant, so that reports and ad placements share a
 * single spelling. The constants are plain character pointers, so compare them by text, for
 * example through std::string_view, and not with == between two pointers. A constant can be
 * renamed freely in code, but a changed text arrives at the services as a different event.
 */
#pragma once

// The names of the analytics events.
namespace sawline::AnalyticsEventsLibrary {

// These also name the placements of ads.
inline constexpr auto resourcesSold = "resources_sold";
inline constexpr auto trainUpgrade = "train_upgrade";
inline constexpr auto rewardedBoostDamage = "rewarded_boost_damage";
inline constexpr auto rewardedBoostWagonsAmount = "rewarded_boost_wagons_amount";
inline constexpr auto rewardedBoostCapacity = "rewarded_boost_capacity";
inline constexpr auto rewardedBoostMoney = "rewarded_boost_money";
inline constexpr auto rewardedBoostNitro = "rewarded_boost_nitro";
// The text is in camel case, unlike its neighbours, and must be matched exactly.
inline constexpr auto viewRWTNT = "viewRWTNT";

inline constexpr auto levelFinish = "level_finish";
inline constexpr auto levelStart = "level_start";
inline constexpr auto levelWin = "level_win";
inline constexpr auto tutorial = "tutorial";
// Sent with Success when an ad is about to be shown, and with NotAvailable when none was loaded.
inline constexpr auto videoAdsAvailable = "video_ads_available";
// Sent with Start when an ad is shown, and with Cancel if its display then fails.
inline constexpr auto videoAdsStarted = "video_ads_started";
// Sent when an ad closes, with Watched, Canceled or Clicked as the result.
inline constexpr auto videoAdsWatch = "video_ads_watch";
inline constexpr auto lootboxPurchase = "lootbox_purchase";
inline constexpr auto mergeItems = "merge_items";
// Equipping and unequipping carry the same parameters, so only the event name tells them apart.
inline constexpr auto unequipItem = "unequip_item";
inline constexpr auto equipItem = "equip_item";
inline constexpr auto rateUs = "rate_us";
inline constexpr auto openInventory = "open_inventory";
inline constexpr auto closeInventory = "close_inventory";
inline constexpr auto openItemsMergePanel = "open_items_merge_panel";
inline constexpr auto closeItemsMergePanel = "close_items_merge_panel";
inline constexpr auto openItemsRecyclePanel = "open_items_recycle_panel";
inline constexpr auto closeItemsRecyclePanel = "close_items_recycle_panel";
inline constexpr auto openItemRollbackPopup = "open_item_rollback_popup";
inline constexpr auto closeItemRollbackPopup = "close_item_rollback_popup";
// Shares its parameters with items_recycled, including the number of blueprints.
inline constexpr auto itemRollback = "item_rollback";
inline constexpr auto itemsRecycled = "items_recycled";
inline constexpr auto openPopupTNT = "openPopupTNT";
inline constexpr auto closePopupTNT = "closePopupTNT";
inline constexpr auto globalProgress = "global_progress";
inline constexpr auto timestamp = "timestamp";
inline constexpr auto performanceReport = "performance_report";
inline constexpr auto installation = "installation";
// Obtaining and spending also share their parameters; the direction lies in the name, not in a
// sign added to the value.
inline constexpr auto obtainedCurrency = "obtained_currency";
inline constexpr auto spentCurrency = "spent_currency";
// Depletion reports a duration, activation an amount, and deactivation both.
inline constexpr auto nitroDepleted = "nitro_depleted";
inline constexpr auto nitroActivated = "nitro_activated";
inline constexpr auto nitroDeactivated = "nitro_deactivated";

// Reserved with the services, and sent by nothing.
inline constexpr auto wrongWagonsOrder = "wrong_wagons_order";
inline constexpr auto promoCodeOpened = "promo_code_opened";
inline constexpr auto promoCodeAccepted = "promo_code_accepted";
inline constexpr auto promoCodeRejected = "promo_code_rejected";

} // namespace sawline::AnalyticsEventsLibrary
