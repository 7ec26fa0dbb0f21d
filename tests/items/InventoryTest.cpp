/*
 * Plays the inventory screen as a player would and compares what it shows with the state behind
 * it. A test writes a save, starts the game on it with Play, taps its way through with short
 * scripts, and then looks at the items, stats, weapons or music directly. A script throws a
 * Failure at a step that it cannot carry out, and some tests use this to show that something is
 * blocked or not yet visible. Where a test calls Play twice, the second game goes on from what the
 * first one saved.
 */
#include "ItemPlay.h"
#include "core/audio/AudioService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/scene/Scenes.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/equipment/EquipmentController.h"
#include "items/model/ItemController.h"
#include "items/popup/ItemInfoPopup.h"
#include "items/stickman/StickmanRotationController.h"
#include "persistence/PersistenceManager.h"
#include "playtest/Failure.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "progression/levels/LevelTracker.h"
#include "progression/stats/StatsController.h"
#include "train/wagons/WagonWeapon.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using enum ItemRarity;
using namespace test;

// What the equipment makes of the saw's damage. Dividing by the damage of the wagon's own level
// leaves 1 without a bonus and 1.3 with +30%. The scene needs a saw, so it works only inside a
// level.
double SawDamageFactor()
{
    const WagonWeapon& saw = *Scenes::FindFirst<WagonWeapon>();
    return saw.Damage() / saw.CurrentLevelDamage();
}

TEST(InventoryScreen, AWornSawCountsOnceAfterARestartAndInTheNextLevel)
{
    WriteSave({Saved(ItemNames::Saw, Common), Saved(ItemNames::Saw, Uncommon)});
    // The steel saw's stat, and its attribute.
    const float bonus = Config<StatsConfigsContainer>().GetConfig(StatType::Damage).GetStat(Uncommon, 1) + 0.1f;

    // The second saw has to push out the first: if both counted, 10% and 30% would add up to 40%.
    // The two Close taps at the end leave the popup and then the inventory.
    Play([&](Session& session) {
        RunScript(session, "tap \"Item Plain Saw\"\nwait 0.3\ntap EQUIP\nwait 1\nexpect +10%\n"
                           "tap \"Item Steel Saw\"\nwait 0.3\ntap EQUIP\nwait 1\nexpect +30%\n"
                           "tap \"Item Plain Saw\"\nwait 0.3\ntap Close\nwait 0.3\ntap Close\ncheck paused == false");
        EXPECT_NEAR(SawDamageFactor(), 1 + bonus, 1e-5);
    });
    // The restart. Nothing is equipped here, so the bonus can only come from the save, and it must
    // not be added twice.
    Play([&](Session& session) {
        RunScript(session, "expect +30%\ntap Close");
        EXPECT_NEAR(SawDamageFactor(), 1 + bonus, 1e-5);

        // The tracker is set before the scene is loaded, so that both mean the same level.
        LevelTracker::SetActiveLevel(2);
        SceneLoader::Instance->LoadScene(2);
        ASSERT_TRUE(session.WaitUntil([] { return Scenes::ActiveIndex() == 2; }, 20));
        RunScript(session, "wait 2\ncheck items == 2");
        EXPECT_NEAR(SawDamageFactor(), 1 + bonus, 1e-5);

        // Back to exactly 1, which shows that neither the restart nor the change of level has left
        // a second bonus behind.
        RunScript(session, "tap Inventory\ntap SawSlot0\nwait 0.3\ntap UNEQUIP\nwait 0.3\ntap Close");
        EXPECT_NEAR(SawDamageFactor(), 1, 1e-5);
    });
}

TEST(InventoryScreen, UpgradesCostWhatARollbackReturns)
{
    const auto& prices = Config<ItemUpgradesPricesConfig>();
    // The cost of n upgrades is counted from level 1, so four lead to level 5 and five to level 6.
    // With one blueprint less than five upgrades cost, MAX has to stop at level 5.
    const int blueprints = prices.GetTotalUpgradeCost(5) - 1;
    WriteSave({Saved(ItemNames::Saw, Common, 1, 0), Saved(ItemNames::Hammer, Common, 7)}, blueprints);

    Play([&](Session& session) {
        const auto left = [] { return BlueprintsStorage::Instance->GetBlueprintCount(ItemType::Saw); };
        const auto bonus = [] { return StatsController::Instance->GetTotalStatValue(StatType::Damage); };
        const float firstBonus = bonus();
        RunScript(session, "tap SawSlot0\nwait 0.3");
        // MAX cannot be tapped yet. It can after the first single upgrade below.
        EXPECT_THROW(RunScript(session, "tap MAX"), playtest::Failure);

        RunScript(session, "tap UPGRADE\nwait 0.2\ntap MAX\nexpect \"Lv. 5/10\"");
        // The single upgrade and MAX together cost as much as four upgrades from level 1.
        EXPECT_EQ(left(), blueprints - prices.GetTotalUpgradeCost(4));
        EXPECT_NEAR(bonus(), Owned(0).StatsConfigs()[0]->GetStat(Common, 5), 1e-5);
        // What is left does not pay for level 6, and there are no blueprints for the hammer.
        EXPECT_FALSE(EquipmentController::Instance->HasUpgradableItems);

        RunScript(session, "tap RollbackItem\ntap ConfirmRollback");
        // The full price comes back, so the count, the bonus and the upgrade hint are all as they
        // were at the start.
        EXPECT_EQ(left(), blueprints);
        EXPECT_NEAR(bonus(), firstBonus, 1e-5);
        EXPECT_TRUE(EquipmentController::Instance->HasUpgradableItems);

        // The count-down is still running, and must not write over the new level.
        RunScript(session, "tap UPGRADE\nwait 1\nexpect \"Lv. 2/10\"");
        // Nor over that of the item that is shown next.
        RunScript(session, "tap RollbackItem\ntap ConfirmRollback\ntap Close\nwait 0.1\ntap \"Item Old Hammer\"\n"
                           "wait 1\nexpect \"Lv. 7/10\"");
    });
}

TEST(InventoryScreen, ARollbackCountsTheLevelDownAndNamesTheHalfwayLevelAlone)
{
    WriteSave({Saved(ItemNames::Hammer, Common, 7)});
    Play([](Session& session) {
        RunScript(session, "tap \"Item Old Hammer\"\nwait 0.3\ntap RollbackItem\ntap ConfirmRollback");
        const Text& level = *Scenes::FindFirst<ItemInfoPopup>()->itemLevelText;
        // Starts with the text right after the tap, so the list is never empty when back() is
        // called.
        std::vector<std::string> shown = {level.text};
        for (int frame = 0; frame < 60; ++frame) {
            session.Frame();
            // Notes changes only, so it does not matter for how many frames a text stays.
            if (level.text != shown.back())
                shown.push_back(level.text);
        }
        // The count goes through each level from 7 down to 1. At 3 the "/10" disappears for a
        // moment and comes back before the count goes on.
        EXPECT_THAT(shown, testing::ElementsAre("Lv. 7/10", "Lv. 6/10", "Lv. 5/10", "Lv. 4/10", "Lv. 3/10", "Lv. 3",
                                                "Lv. 3/10", "Lv. 2/10", "Lv. 1/10"));
    });
}

TEST(InventoryScreen, ABlueprintBubbleStartsAgainForEachBadgeAndShowsOnceItHasPopped)
{
    WriteSave({}, 5);
    Play([](Session& session) {
        const auto scale = [](const char* badge) {
            return Scenes::Root().GetDescendant(badge).GetTransform().LocalScale();
        };
        // After 0.05 seconds the bubble is still popping up, so its text must not be found yet.
        RunScript(session, "tap SawBlueprints\nwait 0.05");
        EXPECT_THROW(RunScript(session, "expect \"Saw BLUEPRINTS\""), playtest::Failure) << "shown before its pop";
        RunScript(session, "tap HatBlueprints");
        // The second tap comes in the middle of the first pop. The first badge has to be back at
        // its full size at once, while the second has only begun to grow.
        EXPECT_EQ(scale("SawBlueprints"), Vec3(1));
        EXPECT_LT(scale("HatBlueprints").x, 1);
        RunScript(session, "wait 0.2\nexpect \"Hat BLUEPRINTS\"");
        EXPECT_EQ(scale("HatBlueprints"), Vec3(1));
    });
}

TEST(InventoryScreen, OnlyASlotOfItsTypeEndsAPetsWait)
{
    WriteSave({Saved(ItemNames::Dog, Uncommon), Saved(ItemNames::Cat, Uncommon, 1, 1)});
    Play([](Session& session) {
        // The dog is not worn yet. EQUIP only starts a wait for the slot that it is to go into.
        RunScript(session, "tap \"Item Dog\"\nwait 0.3\ntap EQUIP\nwait 0.3");
        // Until a slot is chosen, these taps are refused, even the one on the dog itself.
        for (const char* blocked : {"tap Close", "tap Dismantle", "tap \"Item Dog\""})
            EXPECT_THROW(RunScript(session, blocked), playtest::Failure) << blocked;

        // The slot is the cat's, so the dog takes its place. The tap on the cat then succeeds
        // because the wait is over.
        RunScript(session, "tap PetSlot1\ntap \"Item Cat\"");
        EXPECT_EQ(Owned(0).itemData.EquipState, 1);
        EXPECT_FALSE(Owned(1).IsEquipped());
    });
}

TEST(InventoryScreen, AnEarlySaveAndBadRecordsCostNoOtherItem)
{
    // Four records of which three are to survive. All three claim a slot, the hammer slot 1 and
    // both saws slot 0, yet only one item may end up worn.
    WriteSave({Saved(ItemNames::Hammer, Rare, 3, 1), ItemData(Rare, 1, 0, 999), Saved(ItemNames::Saw, Epic, 4, 0),
               Saved(ItemNames::BlueSaw, Rare, 2, 0)});
    Play([](Session& session) {
        // The level is built anew, and the wallet is saved before its first frame.
        Scenes::OnActiveSceneChanged.SubscribeForever([] {
            // This holds in the short time when the controller exists but has not read its items.
            // A save at that moment must not lose them.
            if (ItemController::Instance && !ItemController::Instance->IsInitialized) {
                Inventory::Shared().OnDeinitialize();
                // Ends the process on the spot, without closing the session, so no later save can
                // cover up the early one.
                std::_Exit(0);
            }
        });
        RunScript(session, "tap Close");
        SceneLoader::Instance->LoadScene(1);
        session.Wait(20);
        // Only reached if the callback never met that moment, in which case the test would have
        // shown nothing.
        ADD_FAILURE() << "the level did not start";
    });
    // Reads what the early save has left on disk.
    Play([](Session& session) {
        RunScript(session, "check items == 3");
        EXPECT_FALSE(Owned(0).IsEquipped());
        EXPECT_EQ(EquipmentController::Instance->GetEquippedItems().size(), 1u);
    });
}

TEST(InventoryScreen, TheStickmanWearsEveryKindAndSwingsBackAfterASpin)
{
    WriteSave({});
    Play([](Session& session) {
        const Transform& stickman = *StickmanRotationController::Instance->stickmanTransform;
        // Counts the components below the stickman, whatever they are, so that any piece of
        // clothing shows up as a rise.
        const auto pieces = [&] { return stickman.Object().AllInChildren<Component>().size(); };
        const size_t naked = pieces();
        // The number of configured items is the range of the enum, so a new kind is tried without
        // being listed here.
        for (size_t kind = 0; kind < Config<ItemConfigCatalog>().ItemStaticDatas.size(); ++kind) {
            Item& item = ItemController::Instance->CreateSpecialItem(static_cast<ItemNames>(kind), Legendary);
            // Pets are left out of the check on the stickman's pieces.
            if (item.itemConfig.IsPet())
                continue;
            ItemController::Instance->TryEquipItem(item);
            EXPECT_GT(pieces(), naked) << item.ItemName();
            ItemController::Instance->TryUnequipItem(item);
            // One frame passes before the count, so that the removed pieces are gone.
            session.Frame();
            EXPECT_EQ(pieces(), naked) << item.ItemName();
        }

        // The angle to the direction in which he rests, so 0 means that he has not turned.
        const auto turn = [&] { return AngleBetween(stickman.Forward(), -Axis::forward); };
        // A drag along this line must leave him as he is. The one further up, at 700, turns him.
        playtest::Drag(session, {20, 900}, {200, 900}, 0.1);
        EXPECT_LT(turn(), 1);
        playtest::Drag(session, {200, 700}, {340, 700}, 0.1);
        EXPECT_GT(turn(), 20);
        // Left alone, he has to be back within a degree after six seconds.
        session.Wait(6);
        EXPECT_LT(turn(), 1);
    });
}

TEST(InventoryScreen, ClosingItOrTheShopBringsTheLevelsMusicBack)
{
    WriteSave({});
    Play([](Session& session) {
        const AudioConfig& audio = Config<AudioConfig>();
        const AudioClip* levelMusic = audio.AmbientSounds.at(Scenes::ActiveIndex());
        // Null while the source is silent, so silence does not pass for the right music.
        const auto music = [] {
            const AudioSource& ambient = *AudioService::Instance->ambientAudioSource;
            return ambient.IsPlaying() ? ambient.clip : nullptr;
        };
        // If both clips were the same, the steps below would prove nothing.
        ASSERT_NE(levelMusic, audio.InventorySound);

        // Into a sub-screen and back, then out; and in and out of the shop.
        const std::pair<const char*, bool> steps[] = {
            {"wait 2", true},
            {"tap Merge\nwait 0.5\ntap Close\nwait 2", true},
            {"tap Close\nwait 2", false},
            {"tap Shop\nwait 2", true},
            {"tap Close\nwait 2", false},
        };
        // The steps build on each other: each begins on the screen where the one before it ended.
        // Each also ends with two seconds of waiting, which gives the music time to change.
        for (const auto& [script, isInventoryMusic] : steps) {
            RunScript(session, script);
            EXPECT_EQ(music(), isInventoryMusic ? audio.InventorySound : levelMusic) << script;
        }
    });
}

} // namespace
} // namespace sawline
