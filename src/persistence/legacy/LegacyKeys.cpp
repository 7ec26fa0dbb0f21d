#include "persistence/legacy/LegacyKeys.h"

#include "core/text/CalendarTime.h"
#include "core/text/TimeTexts.h"
#include "engine/platform/Platform.h"
#include "persistence/LongtermStore.h"

#include <sstream>

#include <fmt/core.h>

namespace sawline::Legacy {

namespace {

constexpr auto movementTutorial = "IsTutorialShowedBeforeStage 1GameModes.Tutorials.MovementTutorial9-200";
constexpr auto sellTutorial = "IsTutorialShowedBeforeStage 2GameModes.Tutorials.SellTutorial9-98";
constexpr auto buyWagonTutorial = "IsTutorialShowedBeforeStage 3GameModes.Tutorials.BuyWagonTutorial96";
constexpr auto mergeWagonsTutorial = "IsTutorialShowedBeforeStage 4GameModes.Tutorials.MergeWagonsTutorial9-232";
constexpr auto openLootboxTutorial =
    "IsTutorialShowedBeforeStage 6GameModes.Tutorials.InventoryTutorials.OpenLootboxTutorial9-64";
constexpr auto equipItemTutorial =
    "IsTutorialShowedBeforeStage 9GameModes.Tutorials.InventoryTutorials.EquipItemTutorial9-122";
constexpr auto firstBuyTntTutorial = "IsTutorialShowedBeforeStage 9GameModes.Tutorials.BuyTNTTutorial9102";
constexpr auto buyTntTutorial = "IsTutorialShowedBeforeStage 10GameModes.Tutorials.BuyTNTTutorial9102";

// Whether the preference had left its starting value, and so was copied.
bool CopyIfAbove(int startingValue, Module longtermModule, std::string_view key)
{
    const int value = Platform::Prefs().GetInt(key, startingValue);
    if (value > startingValue)
        LongtermStore::SetInt(longtermModule, key, value);
    return value > startingValue;
}

void RenameTutorialKey(std::string_view oldKey, std::string_view newKey)
{
    if (!LongtermStore::HasKey(Module::Tutorials, oldKey))
        return;
    LongtermStore::SetInt(Module::Tutorials, newKey, LongtermStore::GetInt(Module::Tutorials, oldKey, 0));
    LongtermStore::DeleteKey(Module::Tutorials, oldKey);
}

// The digits stay as they are written.
std::optional<std::string> InGameForm(std::string text)
{
    const std::optional<CalendarTime> time = CalendarTime::Parse(text, "d.M.y h:m:s");
    if (!time || !time->ToTime())
        return std::nullopt;

    std::ranges::replace_if(text, [](char character) { return character == '.' || character == ':'; }, ' ');
    std::string day, month, year, hour, minute, second;
    std::istringstream(text) >> day >> month >> year >> hour >> minute >> second;
    const std::string converted = fmt::format("{}-{}-{}-{}-{}-{}", year, month, day, hour, minute, second);
    return Helpers::IsCustomDateFormat(converted) ? std::optional(converted) : std::nullopt;
}

} // namespace

void ImportPreferences()
{
    for (const char* flag : {"RateUs_Save", "is_tnt_launch_button_unlocked", "is_tnt_station_unlocked"})
        if (Platform::Prefs().GetInt(flag) == 1)
            LongtermStore::SetInt(Module::Milestones, flag, 1);

    for (const char* tutorial : {movementTutorial, sellTutorial, buyWagonTutorial})
        CopyIfAbove(0, Module::Tutorials, tutorial);
    if (CopyIfAbove(0, Module::Tutorials, mergeWagonsTutorial))
        LongtermStore::SetInt(Module::Milestones, "isBeginnerTutorialComplete", 1);
    CopyIfAbove(0, Module::Tutorials, firstBuyTntTutorial);

    CopyIfAbove(0, Module::UserMetrics, "playTime");
    CopyIfAbove(1, Module::UserMetrics, "activeLevel");
    CopyIfAbove(0, Module::UserMetrics, "levelStartTime");
    CopyIfAbove(0, Module::Tutorials, "TutorialNumber");
}

void RenameTntTutorialKey()
{
    RenameTutorialKey(firstBuyTntTutorial, buyTntTutorial);
}

void RenameTutorialKeys()
{
    RenameTutorialKey(movementTutorial, "MovementTutorial_DisplayedPreviously");
    RenameTutorialKey(sellTutorial, "SellTutorial_DisplayedPreviously");
    RenameTutorialKey(buyWagonTutorial, "BuyWagonTutorial_DisplayedPreviously");
    RenameTutorialKey(mergeWagonsTutorial, "MergeWagonsTutorial_DisplayedPreviously");
    RenameTutorialKey(openLootboxTutorial, "OpenLootboxTutorial_DisplayedPreviously");
    RenameTutorialKey(equipItemTutorial, "EquipItemTutorial_DisplayedPreviously");
    RenameTutorialKey(buyTntTutorial, "BuyTNTTutorial_DisplayedPreviously");
}

void ConvertLootboxClaimTimes()
{
    for (const char* key : {"LastClaimTime SmallLootbox", "LastClaimTime BigLootbox"}) {
        const std::string stored = LongtermStore::GetString(Module::Milestones, key, "");
        if (Helpers::IsCustomDateFormat(stored))
            continue;
        if (const std::optional<std::string> converted = InGameForm(stored))
            LongtermStore::SetString(Module::Milestones, key, *converted);
        else
            LongtermStore::DeleteKey(Module::Milestones, key);
    }
}

} // namespace sawline::Legacy
