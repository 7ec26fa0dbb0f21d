/*
 * Pins the exact text that the number, time, list and log helpers produce, and what the parsers
 * accept. The text tests compare inputs with literal outputs. The last test instead follows one
 * configuration object from parsing to the log, since its switches decide whether a line is built
 * at all.
 */
#include "core/log/LogSystemConfigSynchronizer.h"
#include "core/text/JsonHelper.h"
#include "core/text/ListTexts.h"
#include "core/text/NumberTexts.h"
#include "core/text/TimeTexts.h"
#include "engine/platform/Platform.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace Helpers;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Texts, MoneyCutsThousandsAndRoundsTheRest)
{
    // Thousands are cut and larger units rounded: 1999 gives 1.9K but 1999999 gives 2.0M. Below a
    // thousand the unit is chosen before rounding, so 999.6 becomes 1000 and not 1.0K. 1e15 is AA
    // and each further thousand is one letter on, so 1e30 is 1000 times AE, or 1e27.
    const std::pair<double, const char*> cases[] = {
        {0.5, "1"},        {999, "999"},      {999.6, "1000"}, {1099, "1.0K"},     {1999, "1.9K"},  {999999, "999.9K"},
        {1049999, "1.0M"}, {1999999, "2.0M"}, {1e15, "1.0AA"}, {1e30, "1000.0AE"}, {-5000, "-5000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(GetDoubleWithPostfix(value), text);
    EXPECT_EQ(GetFloatWithPostfix(1999), "2.0K");
    EXPECT_EQ(GetUIStatValue(0.0625f), 6.2f);
}

TEST(Texts, CountdownsDropTheLargerUnits)
{
    EXPECT_EQ(SecondsToTimerFormat(3725), "02:05");
    // The whole day is dropped, and the remaining 3725 s are 1 h, 2 min and 5 s; the timer format
    // above drops the hour too.
    EXPECT_EQ(SecondsToDefaultFormat(86400 + 3725), "01h:02m:05s");
    EXPECT_EQ(SecondsToDefaultFormat(65), "01m:05s");
    EXPECT_EQ(SecondsToDefaultFormat(0), "00s");
}

TEST(Texts, TimestampsReadBackAndBrokenOnesMeanNow)
{
    const UtcTime time = std::chrono::sys_days(2024y / 3 / 7) + 9h + 5min;
    EXPECT_EQ(SerializeTime(time + 900ms), "2024-3-7-9-5-0");
    EXPECT_EQ(DeserializeTime("2024-03-07-09-05-00"), time);
    // Too few fields, 30 February, hour 24 and a letter each fall back to the present; the minute
    // allows for time passing between the two readings.
    for (const char* broken : {"", "2024-3-7-9-5", "2024-2-30-0-0-0", "2024-3-7-24-0-0", "2024-3-7-9-x-0"})
        EXPECT_LT(std::chrono::abs(DeserializeTime(broken) - Platform::Clock().UtcNow()), 1min) << broken;

    EXPECT_TRUE(IsCustomDateFormat("2024-03-07-09-05-00"));
    for (const char* other : {"24-3-7-9-5-0", "2024-3-7-9-5", "2024-3-7-9-5-0-", "2024-3-7-9-5-000"})
        EXPECT_FALSE(IsCustomDateFormat(other)) << other;
}

TEST(Texts, ListsKeepTheirStoredForms)
{
    EXPECT_EQ(ItemsListToJson({{{12, "Rare", 3}}}), "{ {id: 12, rarity: Rare, level: 3}, }");
    EXPECT_EQ(DictionaryToLog(OrderedMap<std::string, bool>{{"won", true}}), "EventParams {\n won: True,\n}");
    EXPECT_EQ(JsonHelper::CollectionToJson<int>({}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::FromJsonToCollection<int>(R"({"Other":1,"Items":[4,5]})"), std::vector({4, 5}));
}

TEST(CategoryLog, WritesOnlyWhatTheConfigurationSwitchesOn)
{
    auto config =
        FromJson<GameConfig>(JsonValue::Parse(R"({"FastPlayMode":true,"BootPreset":{"BootGroups":["Debug"]}})"));
    EXPECT_FALSE(config.FastPlayMode);
    EXPECT_TRUE(config.BootPreset.BootGroups.empty());

    test::Spawn<LogSystemConfigSynchronizer>(config);
    // The text comes from a callable that throws, so the test fails if it is built for a category
    // that is off.
    LogSystem::Log([]() -> std::string { throw std::logic_error("not to be made"); }, LogColor::Red, LogCategory::SDK);

    config.AddAllLogCategories();
    config.OnActiveLogCategoriesChange();
    LogSystem::LogVector2({1.5f, 2}, "pos", LogColor::White, LogCategory::SDK);
    EXPECT_THAT(test::LoggedLines(), ElementsAre("pos(x: 1.5, y: 2)"));
    EXPECT_THAT(config.BootPreset.BootGroups, ElementsAre(BootType::Debug));
}

} // namespace
} // namespace sawline
