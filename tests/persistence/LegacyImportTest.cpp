/*
 * Plants save files and preference keys in their older layout, lets the game or the migration
 * handler convert them, and checks the result. WriteLegacySave lays down one complete level, which
 * single tests then damage or make unwritable. Play starts the game in a process of its own, so
 * that just the files carry over from one start to the next. The last test covers the conversion
 * of a single cache module between two versions, which happens inside LoadCache.
 */
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "persistence/PersistenceManager.h"
#include "persistence/cache/Cache.h"
#include "persistence/cache/MigrationHandler.h"
#include "persistence/files/Group.h"
#include "persistence/legacy/MigrationHandlerLegacy.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "progression/levels/LevelTracker.h"
#include "support/InterceptedFiles.h"
#include "support/LogWatch.h"
#include "support/OwnProcess.h"
#include "world/grid/GridGeneric.h"
#include "world/level/GridCreator.h"
#include "world/tiles/ResourceTile.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;

// The damage cases below name these same files, so that they overwrite or delete what
// WriteLegacySave has written.
constexpr auto walletFile = "LevelCache/WalletData_-1450128008.json";
constexpr auto resourcesFile = "LevelCache/ResourcesData_1465435350.json";
constexpr int legacySide = 61;

// A first level in which every tile has half of its hit points left.
void WriteLegacySave()
{
    JsonValue::Array tiles;
    // 61 by 61 cells give 3721 entries. Coordinates run from 0 to 60, which is why a tile at y 61
    // serves as a damaged case below.
    for (Vec2Int cell : CellRange(Vec2Int(legacySide)))
        tiles.push_back(
            JsonValue::Object{{"coords", JsonValue::Object{{"x", cell.x}, {"y", cell.y}}}, {"hp", 50}, {"hpMax", 100}});

    FileSystem& files = Platform::Files();
    files.CreateFolder("LevelCache");
    files.CreateFolder("GlobalProgressData");
    files.Write(walletFile, R"({"currency": 123})");
    files.Write(resourcesFile, JsonValue(JsonValue::Object{{"Items", tiles}}).Write());
    // Three items at 2000000000 come to 6000000000, more than a 32-bit integer holds, so a total
    // kept in one would show up as a wrong number.
    files.Write("LevelCache/CollectablePriceGroupsData_1465435350.json",
                R"({"Items": [{"price": 2000000000, "size": 3}]})");
    files.Write("LevelCache/UpgradesData_716416935.json",
                R"({"addWagonPriceLevel": 4, "mergeWagonsPriceLevel": 2, "increaseSpeedPriceLevel": 3,
                    "increaseCapacityPriceLevel": 2, "isOverridingUpgradeButtons": true})");
    files.Write("LevelCache/TrainMovementData_-135863745.json", R"({"maxSpeed": 4.5, "maxSpeedLevel": 3})");
    // The group of 5 items turns up as the cargo, and the three weapon levels become the wagons
    // [2,1,1].
    files.Write("LevelCache/LocomotiveData_-1983071261.json",
                R"({"wagonCargoData": {"collectablePriceGroups": [{"price": 2, "size": 5}], "pileCapacityLevel": 2},
                    "wagonWeaponDatas": [{"level": 2}, {"level": 1}, {"level": 1}]})");
    files.Write("GlobalProgressData/TNTData_-1983071261.json", R"({"tntCount": 4})");
}

// The script begins inside the level. alsoCheck runs before the session closes, while the scene
// and its tiles still exist, and whatever it changes can still reach the save.
void Play(const std::string& script, const std::function<void()>& alsoCheck = [] {})
{
    InOwnProcess([&] {
        playtest::Session session;
        playtest::RunScript(session, "enter-level\n" + script);
        alsoCheck();
        session.Close();
    });
}

TEST(LegacyImport, TheLevelStartsWithItsCoinsTrainAndDamageAndIsImportedOnce)
{
    WriteLegacySave();
    Play("check coins == 123\ncheck wagons == [2,1,1]\ncheck tnt == 4\ncheck cargo == 5\ncheck progress == 0", [] {
        // Half of 255 is 127.5, which is cut to 127, so a tile comes back with slightly less than
        // half of its health. The tolerance of 1 covers the rounding to whole hit points. Cells
        // without a resource tile are passed over.
        GridGeneric& grid = Scenes::FindFirst<GridCreator>()->Grid();
        for (Vec2Int cell : CellRange(grid.Size()))
            if (const auto* tile = grid.Find<ResourceTile>(cell))
                ASSERT_NEAR(tile->Hp(), tile->MaxHp() * 127 / 255, 1);

        // Read from the files rather than from the running game, which shows that the import has
        // already written a cache of the present form.
        Cache cache;
        FilesProcessor::LoadCache(cache, CacheType::Main);
        // The order is addWagon, mergeWagons, increaseSpeed, increaseCapacity, which differs from
        // a plain sort by size: the 3 belongs to the speed.
        EXPECT_THAT(cache.economyState.trainUpgradePricesState, testing::FieldsAre(4, 2, 3, 2));
        EXPECT_THAT(cache.environmentState.collectablesOnTrack, testing::FieldsAre(3, 6e9));
        // The legacy wallet said 123, so a 7 at the next start proves that the saved cache was
        // loaded and the import did not run again.
        Inventory::Shared().coins.SetValue(7);
    });
    Play("check coins == 7");
}

// The pair is a file and its new content. A null content deletes the file.
class DamagedLegacySave : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(DamagedLegacySave, GivesAPlayableFreshLevel)
{
    WriteLegacySave();
    const auto [file, content] = GetParam();
    content ? Platform::Files().Write(file, content) : Platform::Files().DeleteFile(file);
    // Damage to one level file discards the level as a whole: coins and wagons fall back to a
    // fresh start even if their own files are intact. The TNT lies in another folder and is still
    // imported.
    Play("check coins == 0\ncheck wagons == [1]\ncheck tnt == 4\ncheck progress == 0\nhold 5\ncheck level == 1");
}

// The cases are a missing file, JSON of the wrong type, JSON cut off in the middle, an object
// without its list, and a tile outside the grid that also lacks its hit points.
INSTANTIATE_TEST_SUITE_P(, DamagedLegacySave,
                         testing::Values(std::pair(walletFile, nullptr), std::pair(walletFile, "null"),
                                         std::pair(resourcesFile, R"({"Items": [{"coo)"),
                                         std::pair(resourcesFile, "{}"),
                                         std::pair(resourcesFile, R"({"Items": [{"coords": {"x": 0, "y": 61}}]})")));

TEST(LegacyImport, AStepThatFailsIsNotRunAgainAndTheGameStarts)
{
    WriteLegacySave();
    // Just the new cache is made unwritable. The legacy files lie under LevelCache, whose paths do
    // not contain "Cache/Main", so they can still be handled.
    Platform::Replace<InterceptedFiles>().beforeChange = [](const FileSystem::Path& file) {
        if (file.string().find("Cache/Main") != std::string::npos)
            throw FileError("Permission denied");
    };
    Play("check coins == 0", [] {
        EXPECT_EQ(CountLogged("hasResolvedLegacy failed"), 1);
        // The failed step is marked as done, and the step for the tutorial names has run in spite
        // of the failure before it.
        for (const char* flag : {"hasResolvedLegacy", "hasResolvedTutorialsNaming"})
            EXPECT_EQ(Preferences().GetInt(flag), 1) << flag;
    });
}

// Covers the preferences, the long-term keys and the backup folder in one migration, then runs it
// a second time to show that converted values stay as they are.
TEST(LegacyImport, OldKeysReachTheirPresentNamesAndForms)
{
    Preferences& prefs = Platform::Prefs();
    prefs.SetInt("activeLevel", 20);
    prefs.SetInt("IsTutorialShowedBeforeStage 4GameModes.Tutorials.MergeWagonsTutorial9-232", 1);
    prefs.SetInt("IsTutorialShowedBeforeStage 9GameModes.Tutorials.BuyTNTTutorial9102", 2);
    // The day-first form with dots is rewritten to year-first with dashes. The slash form with AM
    // is not converted, and its key is removed.
    LongtermStore::SetString(Module::Milestones, "LastClaimTime SmallLootbox", "25.12.2023 10:30:00");
    LongtermStore::SetString(Module::Milestones, "LastClaimTime BigLootbox", "12/25/2023 10:30 AM");
    Platform::Files().CreateFolder("Backup/Cache");
    // The content is no valid JSON, yet it arrives unchanged one folder deeper: the file is moved
    // without being parsed.
    Platform::Files().Write("Backup/Cache/Inventory.json", "old");

    MigrationHandlerLegacy::TryMigrate();
    EXPECT_EQ(LevelTracker::ActiveLevel(), 5);
    EXPECT_EQ(LevelTracker::ActiveLoopBeforeMigration(), 2);
    // The cache and the resolved meta state both follow the converted level 5, not the old number
    // 20.
    EXPECT_EQ(PersistenceManager::CacheSource(), 5);
    EXPECT_EQ(MigrationHandlerLegacy::ResolvedMetaState(), 5);
    EXPECT_EQ(LongtermStore::GetInt(Module::Milestones, "isBeginnerTutorialComplete", 0), 1);
    EXPECT_EQ(LongtermStore::GetInt(Module::Tutorials, "BuyTNTTutorial_DisplayedPreviously", 0), 2);
    EXPECT_EQ(LongtermStore::GetString(Module::Milestones, "LastClaimTime SmallLootbox", ""), "2023-12-25-10-30-00");
    EXPECT_FALSE(LongtermStore::HasKey(Module::Milestones, "LastClaimTime BigLootbox"));
    EXPECT_EQ(Platform::Files().Read("Backup/Cache/Main/Inventory.json"), "old");

    // A level set after the migration must survive the second call, and the resolved meta state
    // must stay at 5 instead of following it to 16.
    LevelTracker::SetActiveLevel(16);
    MigrationHandlerLegacy::TryMigrate();
    EXPECT_EQ(LevelTracker::ActiveLevel(), 16);
    EXPECT_EQ(MigrationHandlerLegacy::ResolvedMetaState(), 5);
}

TEST(ModuleMigration, AnOlderModuleIsConvertedWhileTheCacheLoads)
{
    struct CentsToCoins : MigrationHandler {
        int currentVersion = 0;
        bool isBroken = false;

        MigrationMeta Meta() const override
        {
            const ModuleType& type = ModuleType::Of<Modules::Inventory>();
            // Source and target are the same type, one version apart. The handler's key is taken
            // from this, so currentVersion has to be set before the handler is registered.
            return {currentVersion - 1, currentVersion, &type, &type};
        }
        std::any ResolveMigration(const std::any& value) const override
        {
            // A value of another type than Meta promises, which LoadCache has to turn down with a
            // DataError.
            if (isBroken)
                return TrainState();
            return Modules::Inventory{std::any_cast<Modules::Inventory>(value).coins / 100};
        }
    };

    Cache cache;
    cache.inventory.coins = 500;
    FilesProcessor::SaveCache(cache, CacheType::Main);
    const Group latest(StorageState::Latest, CacheType::Main);
    auto wrapper = FromJson<ModuleWrapper>(latest.Read("Inventory"));
    auto handler = std::make_unique<CentsToCoins>();
    // The library takes ownership below. The reference stays valid because the move passes on the
    // pointer and leaves the object where it is.
    CentsToCoins& cents = *handler;
    // The postfix decrement gives the handler the version as saved and leaves the wrapper one
    // lower. With a saved version of 1, the file says 0 and the handler converts 0 to 1.
    cents.currentVersion = wrapper.meta.version--;
    latest.WriteDraft("Inventory", ToJson(wrapper));
    latest.PublishDraft("Inventory");
    MigrationHandlersLibrary::handlers[cents.Meta().Key()] = std::move(handler);

    // The cache still holds 500 in memory, so a 5 can only come from the converted file: 500 /
    // 100.
    FilesProcessor::LoadCache(cache, CacheType::Main);
    EXPECT_EQ(cache.inventory.coins, 5);
    cents.isBroken = true;
    EXPECT_THROW(FilesProcessor::LoadCache(cache, CacheType::Main), DataError);
}

} // namespace
} // namespace sawline
