/*
 * Fills the data folder with a made-up player by writing the saved values directly. Both kinds of
 * player start from an emptied folder; the rich one then gets a level, currencies, items and
 * blueprints. The items are drawn from the caller's generator, so its state decides what is in the
 * bag.
 */
#include "playtest/Players.h"

#include "engine/platform/Platform.h"
#include "items/model/ItemConfigCatalog.h"
#include "persistence/LongtermStore.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"
#include "persistence/wallet/BlueprintsSaveableData.h"
#include "persistence/wallet/ItemDataWrapper.h"

namespace sawline::playtest {
namespace {

constexpr int kindsOwned = 8;
constexpr int copiesOfAKind = 3; // enough to merge

ItemDataWrapper SomeItems(RandomGenerator& random)
{
    const auto kinds = static_cast<int>(Config<ItemConfigCatalog>().ItemStaticDatas.size());
    ItemDataWrapper items;
    for (int kind = 0; kind < kindsOwned; ++kind) {
        // The same kind can be drawn more than once, so the bag may hold fewer than eight kinds.
        const int id = Config<ItemConfigCatalog>().ItemStaticDatas[random.Range(0, kinds)].itemID;
        // The upper bound is left out of the range, hence the 1 that lets Legendary be drawn.
        const auto rarity = static_cast<ItemRarity>(random.Range(0, static_cast<int>(ItemRarity::Legendary) + 1));
        for (int copy = 0; copy < copiesOfAKind; ++copy) {
            // The copies share kind and rarity, but each draws its own level from 1 to 5.
            const ItemData item(rarity, random.Range(1, 6), ItemData::notEquipped, id);
            items.saveItemsData.insert(items.saveItemsData.end(), {item.CompressedData(), id});
        }
    }
    return items;
}

} // namespace

void BecomeNewPlayer()
{
    for (const std::string& name : Platform::Files().List(""))
        Platform::Files().DeleteFolder(name);
}

void BecomeRichPlayer(int level, RandomGenerator& random)
{
    BecomeNewPlayer();
    LongtermStore::SetInt(Module::UserMetrics, "activeLevel", level);
    LongtermStore::SetInt(Module::Inventory, "GemsCount", 20'000);
    for (const char* key : {"TNTCount", "SkipitsCount", "LootboxKeyCount"})
        LongtermStore::SetInt(Module::Inventory, key, 30);
    LongtermStore::SetFloat(Module::Inventory, "NitroFuel", 300);
    LongtermStore::SetGeneric(Module::Inventory, "ItemsCollection", SomeItems(random));

    // The config decides which blueprints there are; only their amounts are changed before the
    // collection is stored.
    BlueprintsSaveableData blueprints(Config<BlueprintsConfigsContainer>());
    for (Blueprint& blueprint : blueprints.blueprints)
        blueprint.amount = 200;
    LongtermStore::SetGeneric(Module::Inventory, "BlueprintsCollection", blueprints);
}

} // namespace sawline::playtest
