/*
 * Checks when the wallet reaches the files and which of its values a new start finds there. The
 * fixture runs a level with the shared wallet as its only saved object, and CoinsAfterCrash
 * reloads that level without saving first. Coins live in the level's cache, while fuel and
 * blueprints are long-term values that outlast a finished level. The tests without the fixture
 * look at the counters and blueprints on their own.
 */
#include "core/scenes/SceneLoader.h"
#include "engine/platform/Platform.h"
#include "persistence/PersistenceManager.h"
#include "persistence/files/Scrambler.h"
#include "persistence/wallet/Inventory.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using testing::ElementsAre;

// A level whose only receiver is the wallet.
class SavedWallet : public testing::Test {
protected:
    SavedWallet()
    {
        Scenes::Register({{"Boot", [](SceneObject&) {}}, {"Level", [this](SceneObject& root) {
                                                              auto& manager = root.AddChildWith<PersistenceManager>(
                                                                  "PersistenceManager");
                                                              // The wallet is shared and outlives the scene.
                                                              // Loading the level overwrites its values with what
                                                              // the files hold.
                                                              manager.persistentObjects = {wallet};
                                                              manager.localProgress = [this] { return progress; };
                                                          }}});
        test::Spawn<SceneLoader>();
        Scenes::LoadNow(1);
    }

    // What the next start would find.
    double CoinsAfterCrash()
    {
        // LoadNow switches the scene without a save, so changes since the last save are lost as in
        // a crash. With nothing saved, the coins read 0.
        Scenes::LoadNow(1);
        return wallet.coins.Value();
    }

    // The time passes in a single frame, so at most one update sees it.
    static void Pass(double seconds) { test::RunFrames(1, seconds); }

    Inventory& wallet = Inventory::Shared();
    float progress = 0.5f;
};

TEST_F(SavedWallet, IsSavedOnceAMinuteOnPauseAndOnLeavingTheScene)
{
    wallet.coins.SetValue(1);
    Pass(59);
    EXPECT_EQ(CoinsAfterCrash(), 0);

    wallet.coins.SetValue(2);
    // The 59 seconds before the reload still count, and this one completes the minute.
    Pass(1);
    EXPECT_TRUE(PersistenceManager::Instance->IsSaveIndicatorDue());
    wallet.coins.SetValue(3);
    // Again one second short of a minute, so the 3 stays unsaved and the 2 is found.
    Pass(59);
    EXPECT_FALSE(PersistenceManager::Instance->IsSaveIndicatorDue());
    EXPECT_EQ(CoinsAfterCrash(), 2);
    EXPECT_EQ(Preferences().GetInt("cacheSource"), 1);

    wallet.coins.SetValue(4);
    // A pause saves at once, without waiting for the minute to pass.
    Scenes::DeliverAppPause(true);
    EXPECT_EQ(CoinsAfterCrash(), 4);

    wallet.coins.SetValue(5);
    // Leaving through the loader saves before the scene goes, unlike LoadNow.
    SceneLoader::Instance->LoadScene(1);
    EXPECT_EQ(CoinsAfterCrash(), 5);
}

TEST_F(SavedWallet, AFinishedLevelLosesItsCoinsAndKeepsTheRest)
{
    wallet.coins.SetValue(100);
    Scenes::DeliverAppPause(true);
    // The second pause puts the 100 coins into Backup too. The finished level must clear both
    // copies, or the older one would come back.
    Scenes::DeliverAppPause(true);
    wallet.nitroFuel.SetValue(2.5f);
    wallet.blueprints.IncreaseBlueprintsAmount(ItemType::Pet, 3);
    progress = 1;
    Scenes::DeliverAppPause(true);

    // Emptied in memory, so that the values checked below can only come from the files.
    wallet.nitroFuel.SetValue(0);
    wallet.blueprints = {};
    EXPECT_EQ(CoinsAfterCrash(), 0);
    EXPECT_EQ(wallet.nitroFuel.Value(), 2.5f);
    EXPECT_EQ(wallet.blueprints.GetBlueprintCount(ItemType::Pet), 3);
    EXPECT_EQ(Scramble(Platform::Files().Read("Latest/Longterm/Inventory/BlueprintsCollection.txt")),
              R"({"b":[{"type":0,"amount":0},{"type":1,"amount":0},{"type":2,"amount":0},{"type":3,"amount":0},)"
              R"({"type":5,"amount":3}]})");
}

TEST_F(SavedWallet, ATargetedSaveLeavesTheCacheAloneAndPostponesTheNextSave)
{
    wallet.coins.SetValue(7);
    wallet.nitroFuel.SetValue(4);
    Pass(50);
    // Saves the wallet's long-term values right away and starts the minute over. Although 100
    // seconds pass in all, just 50 follow this call, so no autosave writes the 7 coins.
    PersistenceManager::Instance->SendDeinitializationRequest(wallet);
    Pass(50);
    EXPECT_EQ(CoinsAfterCrash(), 0);
    EXPECT_EQ(wallet.nitroFuel.Value(), 4);
}

TEST(Wallet, WholeCountersSaveAndReportEveryAcceptedChange)
{
    std::vector<CurrencyReport> spent;
    ReportedCounter::OnCurrencySpent.SubscribeForever([&](const CurrencyReport& report) { spent.push_back(report); });
    // Stored before the counter is used, so that it starts from 5.
    LongtermStore::SetInt(Module::Inventory, "GemsCount", 5);
    LongtermGenericCounterInt& gems = Inventory::Shared().gems;
    int changes = 0;
    gems.OnValueChanged.SubscribeForever([&] { ++changes; });

    gems.SetChangesSource("shop");
    // The 5 changes nothing, and -1 is refused with a log line. Going to 3 spends 2 out of 5 and
    // uses up the source "shop"; going to 2 spends 1 out of 3 with an empty source.
    for (int value : {5, -1, 3, 2})
        gems.SetValue(value);

    EXPECT_EQ(changes, 2);
    EXPECT_EQ(test::CountLogged("Generic counter can not have negative value."), 1);
    EXPECT_THAT(spent, ElementsAre(CurrencyReport{"gems", "shop", 2, 5}, CurrencyReport{"gems", "", 1, 3}));
    // The counter has written itself to the files, with no level or save request involved.
    EXPECT_EQ(LongtermStore::GetInt(Module::Inventory, "GemsCount", 0), 2);
}

TEST(Wallet, FuelStopsAtZeroAndTouchesNoFile)
{
    FrequentLongtermCounterFloat& fuel = Inventory::Shared().nitroFuel;
    std::vector<std::pair<float, bool>> changes;
    fuel.OnDetailedValueChanged.SubscribeForever(
        [&](float value, bool increased) { changes.emplace_back(value, increased); });
    fuel.SetValue(3);
    // The value stops at 0, but the event passes on the -1 that was asked for, together with the
    // direction.
    fuel.SetValue(-1);

    EXPECT_EQ(fuel.Value(), 0);
    EXPECT_THAT(changes, ElementsAre(std::pair(3.0f, true), std::pair(-1.0f, false)));
    // Fuel changes too often to be written each time; it waits for a save.
    EXPECT_FALSE(LongtermStore::HasKey(Module::Inventory, "NitroFuel"));
}

TEST(Wallet, BlueprintsOfACategoryThatTheSaveLacksAreKept)
{
    // The save knows one category, type 1. Adding hats has to create the missing entry and leave
    // the 2 tools as they were.
    auto blueprints = FromJson<BlueprintsSaveableData>(JsonValue::Parse(R"({"b":[{"type":1,"amount":2}]})"));
    blueprints.IncreaseBlueprintsAmount(ItemType::Hat, 5);
    EXPECT_EQ(blueprints.GetBlueprintCount(ItemType::Tool), 2);
    EXPECT_EQ(blueprints.GetBlueprintCount(ItemType::Hat), 5);
}

} // namespace
} // namespace sawline
