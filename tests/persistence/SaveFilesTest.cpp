/*
 * Pins down the exact bytes of saved files and what happens when they are missing or damaged.
 * SaveCoins and LoadCoins send a whole cache to the files and back with one telling number, so the
 * number of coins shows which save was loaded. Between the two, the tests delete or overwrite
 * files in the Latest and Backup folders. Long-term keys fall back in the same way, but they end
 * at the caller's default where a cache ends in a DataError.
 */
#include "core/log/LogSystem.h"
#include "engine/platform/Platform.h"
#include "persistence/LongtermStore.h"
#include "persistence/cache/Cache.h"
#include "persistence/files/Scrambler.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// One tick past midnight makes a loss of precision visible in the saved time, and the zero offset
// keeps the result free of the machine's time zone.
struct StoppedClock : WallClock {
    UtcTime UtcNow() const override { return std::chrono::sys_days(2024y / 1 / 1) + Ticks(1); }
    std::chrono::seconds ZoneOffset() const override { return {}; }
};

void SaveCoins(double coins)
{
    Cache cache;
    cache.inventory.coins = coins;
    FilesProcessor::SaveCache(cache, CacheType::Main);
}

// A DataError passes through to the caller, so tests can hand this function straight to
// ThrowsMessage.
double LoadCoins()
{
    Cache cache;
    FilesProcessor::LoadCache(cache, CacheType::Main);
    return cache.inventory.coins;
}

// The ways in which a file with these bytes can be broken.
std::vector<std::string> Damaged(const std::string& bytes)
{
    // The first four are raw bytes: nothing, half a file, zeros, and broken UTF-8. The last three
    // are scrambled, so that they reach the JSON parser as readable text: two valid values of the
    // wrong type, and 100000 open brackets that would exhaust the stack of a parser recursing
    // without a limit.
    return {"",
            bytes.substr(0, bytes.size() / 2),
            std::string(bytes.size(), '\0'),
            "\xFF\xF0\x80 garbage \xE2"s,
            Scramble("null"),
            Scramble("[1,2]"),
            Scramble(std::string(100000, '['))};
}

TEST(SaveFiles, HoldTheJsonScrambledWithTheCodeWord)
{
    // "quarry" is 71 75 61 72 72 79.
    LongtermStore::SetInt(Module::Inventory, "TNTCount", 1234567);
    // The digits are combined with the code word by XOR: 31 with 71 gives 40, 32 with 75 gives 47.
    // The word has six letters, so the seventh digit meets 71 again, and 37 becomes 46.
    EXPECT_EQ(Platform::Files().Read("Latest/Longterm/Inventory/TNTCount.txt"), "\x40\x47\x52\x46\x47\x4F\x46");

    // The units are 0022 0075 00E9 20AC D83D DE00 0022, and become 0053 0000 0088 20DE D84F DE79 0053.
    LongtermStore::SetString(Module::Milestones, "Name", "ué€😀");
    // The units are then written as UTF-8: 0088 takes the two bytes C2 88, and the pair D84F DE79
    // is the code point 23E79, or F0 A3 B9 B9. The suffix on the literal is needed because the
    // second byte is zero and would otherwise end the string.
    EXPECT_EQ(Platform::Files().Read("Latest/Longterm/Milestones/Name.txt"),
              "\x53\x00\xC2\x88\xE2\x83\x9E\xF0\xA3\xB9\xB9\x53"s);
    EXPECT_EQ(LongtermStore::GetString(Module::Milestones, "Name", ""), "ué€😀");
}

TEST(SaveFiles, CacheModulesCarryTypeVersionAndExactTime)
{
    // The clock has to be in place before the save, which stamps the time into the modules.
    Platform::Replace<StoppedClock>();
    SaveCoins(12);

    // 738885 days are 638396640000000000 ticks; one tick more, and bit 62.
    const auto fileOf = [](const std::string& name, const std::string& value) {
        return R"({"meta":{"type":"Persistence.Storage.Cache.Modules.)" + name +
               R"(","version":1,"timeInBinary":5250082658427387905},"value":)" + value + "}";
    };
    // Untouched fields are written with their defaults, in a fixed order, and a double keeps its
    // ".0" even when it is whole. A change of names, order or number format fails here.
    const std::pair<std::string, std::string> modules[] = {
        {"Inventory", R"({"coins":12.0})"},
        {"TrainState", R"({"maxSpeedLevel":0,"cargoWagonState":{"capacityLevel":0,"collectablesCount":0,)"
                       R"("collectablesTotalPrice":0.0},"weaponWagonsState":{"levels":[]}})"},
        {"EconomyState", R"({"trainUpgradePricesState":{"addWagon":0,"mergeWagons":0,"increaseSpeed":0,)"
                         R"("increaseCapacity":0}})"},
        {"EnvironmentState",
         R"({"durabilityDistributionMap":null,"collectablesOnTrack":{"count":0,"totalPrice":0.0}})"},
    };
    for (const auto& [name, value] : modules)
        EXPECT_EQ(Scramble(Platform::Files().Read("Latest/Cache/Main/" + name + ".txt")), fileOf(name, value));
}

TEST(SaveFiles, ASecondSaveMovesTheFirstToBackup)
{
    // The messages counted below belong to this category, so it is switched on before the first
    // save.
    LogSystem::ActiveCategories = {LogCategory::Persistance};
    SaveCoins(1);
    EXPECT_EQ(test::CountLogged("[Persistence] Group: Latest/Cache/Main does not have all the necessary files."), 4);
    SaveCoins(2);
    for (const char* folder : {"Latest/Cache/Main", "Backup/Cache/Main"})
        EXPECT_THAT(Platform::Files().List(folder),
                    ElementsAre("EconomyState.txt", "EnvironmentState.txt", "Inventory.txt", "TrainState.txt"));
    EXPECT_EQ(LoadCoins(), 2);

    // One missing file makes the Latest group incomplete. The load then takes the older save from
    // Backup and deletes the 3 files left in Latest, which belong to the newer one.
    Platform::Files().DeleteFile("Latest/Cache/Main/TrainState.txt");
    EXPECT_EQ(LoadCoins(), 1);
    EXPECT_EQ(test::CountLogged("in Group: Latest/Cache/Main was detected. It will be deleted to prevent conflict."),
              3);
    // Loading from Backup uses it up, so another loss right after this has nothing to fall back
    // on.
    EXPECT_THAT(Platform::Files().List("Backup/Cache/Main"), IsEmpty());
}

TEST(SaveFiles, ABrokenCacheFileFallsBackToBackupAndThenFails)
{
    SaveCoins(0);
    for (const std::string name : {"Inventory", "TrainState", "EconomyState", "EnvironmentState"}) {
        const std::string file = "/Cache/Main/" + name + ".txt";
        // The damaged variants are built once, before the loop starts, so they derive from an
        // intact file and not from the damage of an earlier round.
        for (const std::string& bytes : Damaged(Platform::Files().Read("Latest" + file))) {
            SaveCoins(1);
            SaveCoins(2);
            Platform::Files().Write("Latest" + file, bytes);
            EXPECT_EQ(LoadCoins(), 1) << name;

            // Fills both groups again after the fallback, so that the next failure is due to the
            // two damaged files alone.
            SaveCoins(3);
            Platform::Files().Write("Latest" + file, bytes);
            Platform::Files().Write("Backup" + file, bytes);
            EXPECT_THAT(LoadCoins, ThrowsMessage<DataError>(HasSubstr("from latest and backup modules.")));
            // Saving over two broken groups must work, and it gives the next round readable files
            // to start from.
            SaveCoins(4);
        }
    }
}

// Between them the groups still hold a copy of each module, but Inventory is from the second save
// and TrainState from the first. Loading must fail rather than combine them.
TEST(SaveFiles, ModulesOfDifferentSavesAreNeverMixed)
{
    SaveCoins(1);
    SaveCoins(2);
    Platform::Files().DeleteFile("Latest/Cache/Main/TrainState.txt");
    Platform::Files().DeleteFile("Backup/Cache/Main/Inventory.txt");
    EXPECT_THAT(LoadCoins, ThrowsMessage<DataError>("Loaded modules are incompatible with cache."));
}

TEST(SaveFiles, ABrokenKeyFallsBackToBackupAndThenToTheDefault)
{
    LogSystem::ActiveCategories = {LogCategory::Persistance};
    const std::string file = "/Longterm/Milestones/Key.txt";
    const std::vector<std::string> damaged = Damaged(Scramble("\"newer\""));
    for (const std::string& bytes : damaged) {
        // The second call moves "older" to Backup, which is the value expected once Latest is
        // broken.
        LongtermStore::SetString(Module::Milestones, "Key", "older");
        LongtermStore::SetString(Module::Milestones, "Key", "newer");
        Platform::Files().Write("Latest" + file, bytes);
        EXPECT_EQ(LongtermStore::GetString(Module::Milestones, "Key", "none"), "older");
        // The backup file is gone after the fallback, so the second half of the round has to write
        // both files itself.
        EXPECT_FALSE(Platform::Files().FileExists("Backup" + file));

        Platform::Files().Write("Latest" + file, bytes);
        Platform::Files().Write("Backup" + file, bytes);
        EXPECT_EQ(LongtermStore::GetString(Module::Milestones, "Key", "none"), "none");
    }
    // One message for each round: just the load with both files broken reports the default, while
    // the one rescued by the backup does not.
    EXPECT_EQ(
        test::CountLogged(
            "[Persistence] Failed to load longterm string data with key Key. Default value none will be returned"),
        damaged.size());
}

TEST(SaveFiles, KeysReadAsTheirDefaultUntilSetAndAfterDeletion)
{
    LogSystem::ActiveCategories = {LogCategory::Persistance};
    EXPECT_TRUE(LongtermStore::GetBool(Module::Tutorials, "Flag", true));
    // An absent key is an ordinary case and gives the default without a log line, unlike a damaged
    // one.
    EXPECT_THAT(test::LoggedLines(), IsEmpty());

    LongtermStore::SetBool(Module::Tutorials, "Flag", true);
    LongtermStore::SetInt(Module::Tutorials, "Flag", 2);
    // The default is true, so this false comes from the stored 2: a number other than 1 does not
    // count as true.
    EXPECT_FALSE(LongtermStore::GetBool(Module::Tutorials, "Flag", true));

    // Two writes have left a backup as well, which must not bring the key back.
    LongtermStore::DeleteKey(Module::Tutorials, "Flag");
    EXPECT_FALSE(LongtermStore::HasKey(Module::Tutorials, "Flag"));
}

TEST(Cache, RefusesModulesThatAreNotItsOwn)
{
    Cache cache;
    // The second module is the train, with id 1. The calls below each alter one thing: an id past
    // the last module, a version that does not match, and a value of another type.
    const ModuleMeta train = cache.Meta()[1];
    const auto fails = [](const char* text) { return ThrowsMessage<std::logic_error>(HasSubstr(text)); };
    EXPECT_THAT([&] { cache.GetModule({4, 1, train.type}); }, fails("type Cache does not have a module with id 4."));
    EXPECT_THAT([&] { cache.SetModule({1, 2, train.type}, TrainState()); }, fails("with meta id=1, version=2"));
    EXPECT_THAT([&] { cache.SetModule(train, EconomyState()); }, fails("Type mismatch"));
}

} // namespace
} // namespace sawline
