/*
 * Checks the item rules without booting a session: how an item is packed into a number and read
 * back, what upgrades cost, what the item catalog must hold, and how lists are ordered and picked
 * for merging. The save and price tests feed hand-made values, while the catalog tests walk the
 * configuration itself, so an edit to that data can fail them without any change of code.
 */
#include "items/model/ItemConfigCatalog.h"
#include "items/model/ItemOrders.h"
#include "persistence/wallet/ItemDataWrapper.h"
#include "progression/attributes/model/AttributeCatalog.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using enum ItemRarity;
using testing::ElementsAre;

std::shared_ptr<Item> MakeItem(ItemNames name, ItemRarity rarity)
{
    const ItemConfig& config = Config<ItemConfigCatalog>().GetItemConfigByIndex(name);
    return std::make_shared<Item>(config, ItemData(rarity, 1, ItemData::notEquipped, config.itemID));
}

TEST(ItemSaveForm, PacksRarityEquipStateAndLevel)
{
    // The number is level * 32 + equip state * 8 + rarity, counted from Common as 0: 7 * 32 + 2 *
    // 8 + 2 = 242. The last case has level 0 but is written as 40 = 1 * 32 + 1 * 8, so writing to
    // JSON lifts the level to 1.
    EXPECT_EQ(ItemData(Rare, 7, 2, 12).CompressedData(), 242);
    EXPECT_EQ(ItemData(Legendary, 50, 0, 3).CompressedData(), 1604);
    EXPECT_EQ(ItemData(Common, 0, 1, 5).ToJson().Write(), R"({"i":5,"d":40})");
}

TEST(ItemSaveForm, JudgesEachRecordAlone)
{
    // Sound; rarity 7; equip state 3; level 0; level 63; above its rarity's maximum; a number without a partner.
    auto wrapper =
        FromJson<ItemDataWrapper>(JsonValue::Parse(R"({"d": [1604, 3, 55, 4, 56, 5, 16, 6, 2036, 7, 1296, 8, 242]})"));
    // The second pass must replace the first one's result, not add to it: five records are
    // expected below, not ten.
    wrapper.DecompressData();
    wrapper.DecompressData();

    std::vector<std::tuple<int, ItemRarity, int, int>> records;
    for (const ItemData& data : wrapper.itemsData)
        records.emplace_back(data.ItemID, data.ItemRarity, data.ItemLevel, data.EquipState);
    // Equip state 3 in 56 comes back as 2, level 0 in 16 as 1, and level 63 in 2036 as 50. The
    // Common item in 1296 keeps its level 40.
    EXPECT_THAT(records,
                ElementsAre(std::tuple(3, Legendary, 50, 0), std::tuple(5, Common, 1, 2), std::tuple(6, Common, 1, 2),
                            std::tuple(7, Legendary, 50, 2), std::tuple(8, Common, 40, 2)));
    // Each pass drops 55 for its rarity and the unpaired 242, so two passes log 4.
    EXPECT_EQ(test::CountLogged("Skipped"), 4);
}

TEST(ItemPrices, AddUpFromTheFirstLevelAndEndWithTheTable)
{
    // A level outside the table pays the nearest entry, and a total sums that many entries from
    // the start.
    const ItemUpgradesPricesConfig prices{.pricesOptions = {10, 20, 30}};
    for (const auto [level, price] : {std::pair(0, 10), {1, 10}, {2, 20}, {9, 30}})
        EXPECT_EQ(prices.GetUpgradePrice(level), price);
    for (const auto [levels, total] : {std::pair(-1, 0), {0, 0}, {3, 60}})
        EXPECT_EQ(prices.GetTotalUpgradeCost(levels), total);
}

TEST(ItemCatalog, EveryAttributeCanBeWonAndComesWithItsRarity)
{
    // Holds addresses, so a kind must point at the catalog's own entry; an equal copy would not
    // count.
    std::set<const AttributeConfig*> winnable;
    for (const ItemConfig& kind : Config<ItemConfigCatalog>().ItemStaticDatas) {
        const auto epic = ItemSystemHelpers::GetActiveAttributesConfigs(kind.attributes, Epic);
        EXPECT_THAT(epic, ElementsAre(kind.GetAttribute(Uncommon), kind.GetAttribute(Rare), kind.GetAttribute(Epic)));
        winnable.insert(epic.begin(), epic.end());
        winnable.insert(kind.GetAttribute(Legendary));
    }
    for (const auto& [name, attribute] : Config<AttributeCatalog>().attributes)
        EXPECT_TRUE(winnable.contains(&attribute)) << name;
}

TEST(ItemCatalog, GivesEachKindAnIconOfItsOwnForEveryRarity)
{
    constexpr ItemRarity rarities[] = {Common, Uncommon, Rare, Epic, Legendary};
    for (const ItemConfig& kind : Config<ItemConfigCatalog>().ItemStaticDatas) {
        for (const ItemRarity lower : rarities)
            for (const ItemRarity higher : rarities)
                if (lower < higher)
                    EXPECT_NE(kind.ItemIcon(lower), kind.ItemIcon(higher)) << kind.ItemName(higher);
    }

    for (const size_t count : {0, 4, 6}) {
        // Read anew for each count, so that one resize does not carry over into the next.
        JsonValue json = Assets::ReadJsonFile(ItemConfigCatalog::file);
        JsonValue& kind = json["ItemStaticDatas"].As<JsonValue::Array>()->at(3);
        kind["itemIcons"].As<JsonValue::Array>()->resize(count, JsonValue("items/kinds/hammer/common"));
        EXPECT_THAT([&] { JsonReader(json, ItemConfigCatalog::file).Read<ItemConfigCatalog>(); },
                    testing::ThrowsMessage<DataError>(testing::StrEq(
                        "config/items/ItemConfigCatalog.json: ItemStaticDatas[3].itemIcons: expected a list of 5")));
    }
}

TEST(ItemOrders, PutTheBestFirstAndMergeOnlyThreeOfAKindBelowLegendary)
{
    ItemList items{MakeItem(ItemNames::PilotHat, Rare), MakeItem(ItemNames::PilotHat, Epic),
                   MakeItem(ItemNames::Saw, Epic), MakeItem(ItemNames::PilotHat, Epic)};
    // Rarity decides first, then the kind, and the equal hats 1 and 3 keep their order. Two Epic
    // hats are too few to merge.
    EXPECT_THAT(SortItemsByRareness(items), ElementsAre(items[2], items[1], items[3], items[0]));
    EXPECT_THAT(SortMergeableItems(items), testing::IsEmpty());

    for (int i = 0; i < 3; ++i) {
        items.push_back(MakeItem(ItemNames::GentelmanHat, Common));
        items.push_back(MakeItem(ItemNames::BuilderHat, Common));
        items.push_back(MakeItem(ItemNames::Dog, Legendary));
    }
    EXPECT_THAT(SortMergeableItems(items), ElementsAre(items[5], items[8], items[11], items[4], items[7], items[10]));
    // Of 13 items six can merge, which leaves the first four and the three Legendary dogs.
    EXPECT_EQ(SortNonMergeableItems(items).size(), 7u);
}

} // namespace
} // namespace sawline
