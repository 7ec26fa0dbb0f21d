/*
 * Plays merging and dismantling through the real screens, from a written save to the items and
 * blueprints that come out. The scripted tests write a save, tap cells and buttons in a session,
 * and compare the result with costs worked out from the same price tables the game reads. The long
 * test taps at random instead and holds every step against a count of all possessions, which only
 * a confirmed dismantling may change. Since each Play is a process of its own, state passes from
 * one to the next through what was stored.
 */
#include "ItemPlay.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/equipment/EquipmentController.h"
#include "items/inventory/ItemView.h"
#include "items/merge/MergeResultItemView.h"
#include "items/merge/MultipleMergeResultPanel.h"
#include "items/merge/SingleMergeResultPanel.h"
#include "items/popup/ItemInfoPopup.h"
#include "playtest/Gestures.h"
#include "progression/stats/StatsController.h"
#include "train/pets/Pet.h"

#include <fmt/core.h>
#include <numeric>

namespace sawline {

namespace {

using enum ItemRarity;
using namespace test;

int Blueprints(ItemType type)
{
    return BlueprintsStorage::Instance->GetBlueprintCount(type);
}

// Blueprints spent to bring an item from level 1 to this level. Level 1 sums nothing, and level 3
// sums the first two prices. The level must be at least 1 and at most one more than the number of
// prices, or the range leaves the table.
int CostOfLevel(int level)
{
    const std::vector<int>& prices = Config<ItemUpgradesPricesConfig>().pricesOptions;
    return std::accumulate(prices.begin(), prices.begin() + level - 1, 0);
}

// What dismantling pays for the rarity alone; the blueprints spent on levels come on top.
int WorthOf(ItemRarity rarity)
{
    return Config<ItemUpgradesPricesConfig>().blueprintRefundByRarity[static_cast<size_t>(rarity)];
}

// Items of one kind share their name, so their cells are tapped by their places.
void TapCells(Session& session, std::initializer_list<size_t> indices)
{
    // The cell's place is looked up after the wait, right before its tap, so a grid that has moved
    // since the last tap is still hit correctly.
    for (size_t index : indices) {
        session.Wait(0.1);
        playtest::TapAt(session, RectTransform::Of(Owned(index).itemView->Object()).ScreenBounds().Center());
    }
    session.Wait(0.4);
}

TEST(Merging, KeepsTheBestLevelAndTheSlotAndRefundsTheOthers)
{
    WriteSave({Saved(ItemNames::Dog, Common, 3), Saved(ItemNames::Dog, Common, 2, 1), Saved(ItemNames::Dog, Common, 7),
               Saved(ItemNames::Dog, Common, 5), Saved(ItemNames::Cat, Common)});
    Play([](Session& session) {
        RunScript(session, "tap Merge");
        // The dogs 0, 2 and 1 fill the three slots in this order. The cat at 4 is refused for its
        // kind, and the dog at 3 because the slots are full by then.
        TapCells(session, {0, 4, 2, 1, 3});
        EXPECT_FALSE(Owned(4).IsSelected) << "another kind";
        EXPECT_FALSE(Owned(3).IsSelected) << "a fourth";

        const Text& resultLevel = *Scenes::FindFirst<MergeResultItemView>()->itemPlacement.textlevel;
        EXPECT_EQ(resultLevel.text, "LV.7");
        // Slots count from 0, so this takes out the dog of level 7, and the best level left is 3.
        // The dog of level 5 then fills the gap.
        RunScript(session, "tap MergeSlot1");
        EXPECT_EQ(resultLevel.text, "LV.3");
        TapCells(session, {3});
        // Levels 3, 2 and 5 go in. The result keeps 5, so the refund is the cost of the other two
        // levels.
        RunScript(session, fmt::format("tap MergeSelected\nexpect x{0} 6\nwait 0.4\ntap Continue\nwait 0.4\n"
                                       "tap Continue\nexpect \"Merge all\"",
                                       CostOfLevel(3) + CostOfLevel(2)));
    });
    // A second process reads what the first one saved. Three dogs became one, so 5 - 3 + 1 = 3
    // items remain, with the new one last. It has taken over slot 1 from the dog of level 2.
    Play([](Session& session) {
        RunScript(session, "check items == 3");
        EXPECT_EQ(Owned(2).itemData.CompressedData(), Saved(ItemNames::Dog, Uncommon, 5, 1).CompressedData());
        EXPECT_EQ(Blueprints(ItemType::Pet), CostOfLevel(3) + CostOfLevel(2));
    });
}

TEST(Merging, AllAtOnceMakesOnePassAndLeavesTheLegendaryAlone)
{
    // Three Legendary hammers would be a full set if their rarity could still rise. The ten Common
    // saws make three sets and leave one over.
    std::vector<ItemData> items(3, Saved(ItemNames::Hammer, Legendary));
    for (int level : {3, 5, 5, 1, 1, 1, 1, 1, 1, 9})
        items.push_back(Saved(ItemNames::Saw, Common, level));
    WriteSave(items);
    Play([](Session& session) {
        // 3 hammers, 1 leftover saw and 3 Uncommon results make 7. A pass that went on with its
        // own results would already have joined those three.
        RunScript(session, "tap Merge\ntap MergeAll\ntap Skip\nwait 3\ncheck items == 7");
        EXPECT_FALSE(playtest::IsTextVisible("Refund"));
        // No tile is left white, and no shine is left on one.
        const auto tiles = Scenes::FindFirst<MultipleMergeResultPanel>()->itemsParent->AllInChildren<MergedItemView>();
        EXPECT_EQ(tiles.size(), 3u);
        for (const MergedItemView* view : tiles) {
            EXPECT_EQ(view->whiteShineMask->color.a, 0);
            EXPECT_EQ(view->shineEffect->AnchoredPosition(), Vec2(500));
        }
        // Sets are taken in list order: 3, 5, 5 first, then the ones, so the saw of level 9 is
        // left over. The first set keeps a 5 and refunds a 3 and a 5; the sets of level 1 refund
        // nothing.
        EXPECT_EQ(Owned(3).ItemLevel(), 9);
        EXPECT_EQ(Owned(4).ItemLevel(), 5);
        EXPECT_EQ(Blueprints(ItemType::Saw), CostOfLevel(3) + CostOfLevel(5));

        // The second pass joins the three Uncommon saws into one Rare, 7 - 3 + 1 = 5. No set of
        // three is left after that, so the button must refuse a tap.
        RunScript(session, "tap Continue\ntap MergeAll\nwait 2\ntap Continue\ncheck items == 5");
        EXPECT_EQ(Owned(4).ItemRarity(), Rare);
        EXPECT_FALSE(playtest::TryTap(session, "MergeAll"));
    });
}

// Refers to the catalog's own sprite. A rarity without an icon throws instead of reading past the
// list.
const Sprite& IconOf(ItemNames kind, ItemRarity rarity)
{
    return Config<ItemConfigCatalog>().GetItemConfigByIndex(kind).itemIcons.at(static_cast<size_t>(rarity));
}

// The hammer's picture grows finer with its rarity, so the merge of three shows something new.
TEST(Merging, PicturesEveryItemAtItsOwnRarityFromTheGridToTheResult)
{
    std::vector<ItemData> items(3, Saved(ItemNames::Hammer, Rare));
    for (const ItemRarity rarity : {Common, Uncommon, Epic, Legendary})
        items.push_back(Saved(ItemNames::Hammer, rarity));
    WriteSave(items);
    Play([](Session& session) {
        for (const std::shared_ptr<Item>& item : ItemController::Instance->Items())
            EXPECT_EQ(item->itemView->tile.itemIcon->sprite, IconOf(ItemNames::Hammer, item->ItemRarity()))
                << item->ItemName();

        // An item's name depends on its rarity as well as its kind, so this text finds the Epic
        // hammer among the seven.
        RunScript(session, "tap \"Item Forge Hammer\"\nwait 0.3");
        EXPECT_EQ(Scenes::FindFirst<ItemInfoPopup>()->tile.itemIcon->sprite, IconOf(ItemNames::Hammer, Epic));

        RunScript(session, "tap Close\nwait 0.3\ntap Merge");
        TapCells(session, {0, 1, 2});
        EXPECT_EQ(Scenes::FindFirst<MergeResultItemView>()->itemPlacement.itemIcon->sprite,
                  IconOf(ItemNames::Hammer, Epic));
        // The panel is found before the merge starts, and the same first tile is read twice: half
        // a second in it must still picture an input, and once Continue is there, the result.
        const SingleMergeResultPanel& show = *Scenes::FindFirst<SingleMergeResultPanel>();
        RunScript(session, "tap MergeSelected\nwait 0.5");
        EXPECT_EQ(show.items.front()->tile.itemIcon->sprite, IconOf(ItemNames::Hammer, Rare)) << "the three inputs";
        RunScript(session, "expect Continue 6");
        EXPECT_EQ(show.items.front()->tile.itemIcon->sprite, IconOf(ItemNames::Hammer, Epic)) << "their result";
    });
}

TEST(Dismantling, PaysOnceAndSurvivesBeingLeftAtAnyPoint)
{
    WriteSave({Saved(ItemNames::Saw, Rare, 3, 0), Saved(ItemNames::Hammer, Common), Saved(ItemNames::Hammer, Common)});
    Play([](Session& session) {
        RunScript(session, "tap Dismantle");
        TapCells(session, {0, 1});
        // Cancelling and leaving the screen must pay nothing. The ticks must be gone as well: the
        // next round taps just the saw, and two items have to remain after it.
        RunScript(session, "tap DestroyItems\nwait 0.3\ntap CancelDismantle\nwait 0.3\ntap Close\ntap Dismantle");
        EXPECT_TRUE(BlueprintsStorage::Instance->BlueprintStorageIsEmpty());

        TapCells(session, {0});
        RunScript(session, "tap DestroyItems\nwait 0.3\ntap ConfirmDismantle");
        // A second tap on the button, if it can still be hit, must not pay again. The screen is
        // then closed 0.3 seconds later, while the animation is under way.
        playtest::TryTap(session, "ConfirmDismantle");
        RunScript(session, "wait 0.3\ntap Close\ntap Dismantle\ncheck items == 2");
        // The saw pays back its two upgrades and its rarity. It was worn in slot 0, so dismantling
        // must also take it off.
        EXPECT_EQ(Blueprints(ItemType::Saw), CostOfLevel(3) + WorthOf(Rare));
        EXPECT_TRUE(EquipmentController::Instance->GetEquippedItems().empty());

        // The animation that was cut short must not keep the next ones from unlocking the grid.
        for (int left : {1, 0}) {
            TapCells(session, {0});
            RunScript(
                session,
                fmt::format("tap DestroyItems\nwait 0.3\ntap ConfirmDismantle\nwait 2\ncheck items == {0}", left));
        }
        // Hammers of level 1 have no upgrades to return, so each pays for its rarity alone.
        EXPECT_EQ(Blueprints(ItemType::Tool), 2 * WorthOf(Common));
    });
}

// What only dismantling may change.
struct Holdings {
    std::map<int, int> commons;         // by kind: how many common items have gone into those that are owned
    std::map<ItemType, int> blueprints; // at hand or spent on an owned item

    bool operator==(const Holdings&) const = default;
};

// Three items of one rarity make one of the next, and 3 * 3^r = 3^(r+1), so a merge leaves the
// commons unchanged. With the flag set, ticked items count as already dismantled: their levels and
// rarity turn into blueprints, and they add nothing to the commons. A kind whose last item is
// ticked then has no entry at all, just as after the real dismantling, which the comparison of the
// maps relies on.
Holdings CountHoldings(bool withTickedDismantled)
{
    Holdings holdings;
    for (const ItemConfig& kind : Config<ItemConfigCatalog>().ItemStaticDatas)
        holdings.blueprints[kind.itemType] = Blueprints(kind.itemType);
    for (const auto& item : ItemController::Instance->Items()) {
        // An upgrade moves blueprints from the hand into the item's level, and a merge refunds the
        // levels it drops, so neither changes this sum.
        holdings.blueprints[item->ItemType()] += CostOfLevel(item->ItemLevel());
        if (withTickedDismantled && item->IsSelected)
            holdings.blueprints[item->ItemType()] += WorthOf(item->ItemRarity());
        else
            holdings.commons[item->ItemID()] += RoundToInt(std::pow(3.0f, static_cast<float>(item->ItemRarity())));
    }
    return holdings;
}

// The items go in by list order, so a restart that only reshuffled them would show up as a
// difference too.
std::string DescribePossessions()
{
    std::string text;
    for (const auto& item : ItemController::Instance->Items())
        text += item->itemData.ToJson().Write();
    return text + Inventory::Shared().blueprints.ToJson().Write();
}

// Works out from the items what the worn ones should give and compares it with the game's damage
// and the pets in the scene. The assertion inside leaves just this function; the random test sees
// the failure in its loop condition.
void ExpectWornItemsInForce()
{
    float damage = 0;
    size_t pets = 0;
    for (const auto& item : ItemController::Instance->Items()) {
        ASSERT_EQ(item->IsEquipped(), static_cast<bool>(item->EquipmentSlot));
        pets += item->IsEquipped() && item->itemConfig.IsPet();
        for (const StatsConfig* stat : item->StatsConfigs())
            if (item->IsEquipped() && stat->statType == StatType::Damage)
                damage += stat->GetStat(item->ItemRarity(), item->ItemLevel());
    }
    EXPECT_NEAR(StatsController::Instance->GetStatValueWithoutAttributes(StatType::Damage), damage, 1e-3);
    EXPECT_EQ(Scenes::Root().AllInChildren<Pet>(Search::All).size(), pets);
}

// Taps an item's cell or one of the item screens' buttons, where a finger can. Gives the button's name.
std::string TapAtRandom(Session& session)
{
    std::vector<std::string> controls{
        "SawSlot0",     "PetSlot0",         "PetSlot1",        "PutOn",         "TakeOff", "UpgradeItem", "MaxoutItem",
        "RollbackItem", "ConfirmRollback",  "Merge",           "MergeSelected", "Skip",    "Continue",    "Dismantle",
        "DestroyItems", "ConfirmDismantle", "CancelDismantle", "Inventory"};
    // These would soon leave nothing else to do.
    if (session.random.Range(0, 8) == 0)
        controls.insert(controls.end(), {"Close", "MergeSlot1"});
    if (session.random.Range(0, 12) == 0)
        controls.emplace_back("MergeAll");
    const InterfaceView view;
    // Leaves the buttons that are on the screen now, so the pick below is spread over those alone.
    std::erase_if(controls, [&](const std::string& name) { return !view.FindControl(name); });

    std::vector<Vec2> cells;
    for (const auto& [control, point] : view.TappableControls())
        if (control->Object().Find<ItemView>())
            cells.push_back(point);
    // The upper bound of Range is exclusive, as the index below needs, so one turn in three goes
    // to a cell. A turn without a known button does too, if there is a cell.
    if (controls.empty() || session.random.Range(0, 3) == 0) {
        if (!cells.empty())
            playtest::TapAt(session, cells[session.random.Range(0, static_cast<int>(cells.size()))]);
        return "";
    }
    const std::string name = controls[session.random.Range(0, static_cast<int>(controls.size()))];
    // A tap that did not land gives an empty name, so the caller does not expect a dismantling
    // that never began.
    return playtest::TryTap(session, name) ? name : "";
}

TEST(LongItems, RandomTapsAndRestartsNeitherLoseNorMakeAnything)
{
    constexpr std::array kinds{ItemNames::Saw, ItemNames::Dog, ItemNames::Parrot};
    WriteSave({}, 300);
    for (int seed = 1; seed <= 6; ++seed) {
        Play(
            [&](Session& session) {
                // The first process has no predecessor to compare with. Later ones must start with
                // exactly what the one before wrote down at its end.
                if (seed > 1)
                    EXPECT_EQ(DescribePossessions(), Platform::Prefs().GetString("Possessions"));

                for (int i = 0; i < 1000 && !testing::Test::HasFailure(); ++i) {
                    // Refills the bag before the counts are taken, so that the new items are in
                    // both the old and the new count.
                    if (ItemController::Instance->CurrentLayout == TabType::ItemsTab)
                        while (ItemController::Instance->Items().size() < 12)
                            ItemController::Instance->CreateSpecialItem(kinds[session.random.Range(0, 3)], Common);
                    const Holdings kept = CountHoldings(false);
                    // Must be counted before the tap, because the ticks that say what goes are
                    // lost with the dismantled items.
                    const Holdings dismantled = CountHoldings(true);
                    const std::string tapped = TapAtRandom(session);
                    // A button that is still flying in would slip from under the finger.
                    session.Wait(tapped == "DestroyItems" ? 0.3f : session.random.Range(0.02f, 0.3f));
                    // As little as 0.02 seconds may have passed, so holdings have to change at the
                    // tap itself and not when an animation ends.
                    EXPECT_EQ(CountHoldings(false), tapped == "ConfirmDismantle" ? dismantled : kept) << tapped;
                    ExpectWornItemsInForce();
                }
                // Written while the session still runs; Play then sends the game to the
                // background, which saves it for the next seed.
                Platform::Prefs().SetString("Possessions", DescribePossessions());
            },
            {.seed = seed});
    }
}

} // namespace

} // namespace sawline
