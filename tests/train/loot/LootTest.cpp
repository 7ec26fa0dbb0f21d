/*
 * Reads loot lines from JSON text and checks what they roll, with one test for the kinds of
 * quantity and one for rerolling a whole table.
 */
#include "engine/assets/JsonReader.h"
#include "train/loot/LootHelpers.h"

#include <gmock/gmock.h>

#include <set>

namespace sawline::test {
namespace {

LootQuantityData Line(std::string_view text)
{
    return JsonReader(JsonValue::Parse(text), "test").Read<LootQuantityData>();
}

TEST(LootTable, EachKindOfLineGivesItsQuantities)
{
    const auto progressive = Line(R"({"CalculationType": "ProgressiveStatic", "QuantitiesProgression": [1, 2, 4]})");
    // Indexes outside the list are held to its ends: -5 gives 1 and 9 gives 4.
    for (const auto [index, expected] : {std::pair{-5, 1}, {1, 2}, {9, 4}})
        EXPECT_EQ(progressive.RollQuantity(index), expected);

    const auto range = Line(R"({"CalculationType": "Random", "QuantityRange": [1, 3]})");
    const auto chances = Line(R"({"CalculationType": "ManualRandom", "QuantityChances": [
        {"Chance": 0.1, "Quantity": 5}, {"Chance": 0.9, "Quantity": 1}, {"Chance": 0.5, "Quantity": 2}]})");
    std::set<int> ranged;
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) {
        ranged.insert(range.RollQuantity(0));
        ++counts[chances.RollQuantity(0)];
    }
    EXPECT_THAT(ranged, testing::ElementsAre(1, 2, 3));
    // The counts fit one roll compared with the chances in rising order: below 0.1 gives 5, below
    // 0.5 gives 2, below 0.9 gives 1, and the rest 0. That makes 10%, 40%, 40% and 10% of 10000.
    for (const auto [quantity, expected] : {std::pair{0, 1000}, {1, 4000}, {2, 4000}, {5, 1000}})
        EXPECT_NEAR(counts[quantity], expected, 200) << quantity;
}

TEST(LootTable, ARerollThatCannotSucceedEndsWithItsLastRoll)
{
    const std::array table{Line(R"({"LootType": "TNT", "Quantity": 2})"), Line(R"({"LootType": "Gem"})")};
    // The gem line has no quantity and adds nothing, so this condition for another roll stays
    // true.
    const Loot loot =
        LootHelpers::CalculateLoot(table, 0, [](const Loot& rolled) { return !rolled.contains(LootType::Gem); });
    EXPECT_EQ(loot, (Loot{{LootType::TNT, 2}}));
}

} // namespace
} // namespace sawline::test
