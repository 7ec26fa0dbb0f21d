/*
 * Finds an enumeration value's text by using the value as an index, so an entry put in the middle
 * of a table renames those after it.
 */
#pragma once

#include <array>

// The texts that the services know the reports' enumerations by, in the order of their values.
namespace sawline::AnalyticsHandler {

inline constexpr std::array tutorialNames{
    "01_movement",   "02_sell_resources",    "03_buy_wagon",      "04_merge_wagons",
    "05_open_shop",  "06_open_free_lootbox", "07_open_inventory", "08_open_item_popup",
    "09_equip_item", "10_buy_tnt",           "11_nitro"};
inline constexpr std::array trainUpgradeNames{"buy_wagon", "merge_wagons", "increase_speed", "increase_capacity"};
inline constexpr std::array adStatusNames{"watched", "canceled", "clicked"};
inline constexpr std::array operationStatusNames{"start", "success", "cancel", "not_available"};
inline constexpr std::array levelFinishResultNames{"game_closed", "lose", "win"};
inline constexpr std::array adTypeNames{"interstitial", "rewarded"};
inline constexpr std::array RateUsTriggerNames{"level_begin", "wagon_lvl7_or_greater_unlock"};

// With levelFinishResultNames, value 2 gives win. A value past the table's end, or a negative one,
// which the cast makes huge, throws std::out_of_range from at.
const char* NameIn(const auto& table, auto value)
{
    return table.at(static_cast<size_t>(value));
}

} // namespace sawline::AnalyticsHandler
