/*
 * Makes the inputs from which fuzzing starts. PlayForSeeds lets a bot play in a child process and
 * then reads back the files that the game left on disk. The functions whose names end in Seeds
 * select from those files by the beginnings of their names, add contents written by hand, or do
 * without the played files altogether. WatchedFiles sits between the game and the disk meanwhile,
 * and the keys it has noted are written as files once the game has closed.
 */
#include "fuzz/Seeds.h"

#include "engine/assets/JsonWriter.h"
#include "engine/math/OrderedSet.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Platform.h"
#include "fuzz/Replies.h"
#include "persistence/cache/Cache.h"
#include "persistence/files/Scrambler.h"
#include "persistence/legacy/LegacyRecords.h"
#include "playtest/Bot.h"
#include "playtest/ChildProcess.h"
#include "playtest/Failure.h"
#include "playtest/Interface.h"
#include "playtest/Players.h"
#include "targeting/remote/KestrixSave.h"

namespace sawline::fuzz {
namespace {

using namespace playtest;

constexpr auto preferencesFile = "Preferences.json";
constexpr auto soundConfigReply = R"({"vars": {"wagonWeight": 0.035, "mining_difficulty": 1.95, "flag": true},
    "hash": "$hash", "cohort": "a", "country_code": "DE", "experiment_id": 7})";
constexpr auto soundTimeReply = R"({"year": 2026, "month": 1, "day": 5, "hour": 12, "minute": 30, "second": 0})";
// One entry is an object and the other a string that holds JSON. The older one comes second, so
// the order in the list is not the order in time.
constexpr auto queue = R"([{"hash": "1", "time": "01/04/2026 07:06:26", "event_id": "a", "delay": 0},
    "{\"hash\": \"2\", \"time\": \"01/03/2026 07:06:26\"}"])";

// Notes the long-term keys that the game asks for.
class WatchedFiles : public DiskFileSystem {
public:
    WatchedFiles() : DiskFileSystem(Platform::DataFolder()) {}

    bool FileExists(const Path& file) const override
    {
        // Noted whether the file exists or not. PlayForSeeds sorts that out after the game.
        if (file.string().starts_with("Latest/Longterm/"))
            keyFiles.insert(file);
        return DiskFileSystem::FileExists(file);
    }

    // Mutable because FileExists, which fills it, is const.
    mutable OrderedSet<std::string> keyFiles;
};

// Keeps the contents whose names begin with one of the prefixes. "Latest/Cache" takes a whole
// folder, and "KX" takes both "KXData" and "KXCache.json". If nothing matches, the result is
// empty.
FuzzInput Select(const FuzzInput& input, std::initializer_list<std::string_view> prefixes)
{
    FuzzInput selected;
    for (const auto& [name, content] : input)
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); }))
            selected[name] = content;
    return selected;
}

// Where both have a content of the same name, that of the second wins. Callers rely on this to put
// values of their own over played ones.
FuzzInput With(FuzzInput input, const FuzzInput& more)
{
    for (const auto& [name, content] : more)
        input[name] = content;
    return input;
}

// Makes one content per record: the record's type gives the file's name, the record itself the
// JSON.
template<class... Records>
FuzzInput FilesOf(const Records&... records)
{
    return {{Records::path, ToJson(records).Write()}...};
}

FuzzInput LegacyFiles()
{
    using namespace Legacy;
    std::vector<ResourceData> tiles;
    // Fourteen neighbouring tiles in row 38, from 24 to 37.
    for (int x = 24; x < 38; ++x)
        tiles.push_back({{x, 38}, 50, 100});
    return FilesOf(WalletData{123}, CollectabesData{{{3, 20}}}, UpgradesData{4, 2, 3, 2}, TrainMovementData{3},
                   LocomotiveData{{{{2, 5}}, 2}, {{2}, {1}}}, ResourcesData{tiles}, TNTData{4});
}

// Only a state file can hold a variable that is not a number.
FuzzInput StateWithVariables(double value)
{
    // Writes through the game's own saving code and then collects the data folder of the calling
    // process. The played files are safe from this, as the callers hold them as contents in
    // memory.
    BecomeNewPlayer();
    KestrixSave::SaveVars({{"wagonWeight", value}, {"mining_difficulty", value}, {"flag", true}, {"text", "a"}});
    KestrixSave::SaveCountryCode("DE");
    KestrixSave::SaveExperimentId("7");
    return CollectFiles();
}

} // namespace

std::string CacheFileOf(std::string_view moduleName)
{
    return fmt::format("Latest/Cache/Main/{}.txt", moduleName);
}

FuzzInput PlayForSeeds(double seconds)
{
    const ProcessEnd end = RunInChildProcess([&] {
        // A fixed seed, so that the player starts out the same each time.
        RandomGenerator random(1);
        BecomeRichPlayer(5, random);
        // Has to be in place before the session starts, or the first keys that the game looks for
        // would go unnoticed.
        WatchedFiles& files = Platform::Replace<WatchedFiles>();
        ServeReplies({{configReply, soundConfigReply}, {timeReply, soundTimeReply}});
        Session session({.fps = 10});
        EnterLevel(session);
        Bot(session).Play(seconds);
        session.SetInBackground(true);
        session.SetInBackground(false);
        session.Close();
        // A copy, because FileExists below notes its argument in the very set that the loop would
        // be going through.
        for (const std::filesystem::path file : OrderedSet(files.keyFiles)) {
            files.CreateFolder(file.parent_path());
            // Keys that the game found keep their contents. The others get a scrambled "1", except
            // those that begin with IsTutorialShowedBefore, which stay absent.
            if (!files.FileExists(file) && !file.stem().string().starts_with("IsTutorialShowedBefore"))
                files.Write(file, Scramble("1"));
        }
    });
    // A game that crashed would leave only part of the files, so there are no seeds at all then.
    if (!end.IsSuccess())
        throw Failure("the game that makes the seeds ended with {}", end.ToText());
    // The child's memory is gone by now, but its files are still in the data folder.
    return CollectFiles();
}

std::vector<FuzzInput> FormatsSeeds(const FuzzInput& played)
{
    // Each seed holds the contents for one group of readers. RunFormats goes by the files and
    // names it finds, so a small seed also makes a short run.
    return {Select(played, {"Latest/Cache", "Backup/Cache"}),
            Select(played, {"Latest/Longterm/Inventory/Items", "Backup/Longterm/Inventory/Items",
                            "Latest/Longterm/Inventory/Blueprints", "Latest/Longterm/Inventory/Nitro"}),
            {{"Latest/Longterm/Milestones/LastClaimTime BigLootbox.txt", R"("25.12.2023 10:30:00")"}},
            {{picture, Image(8, 8).EncodePng()}},
            Select(played, {preferencesFile}),
            LegacyFiles(),
            With(Select(played, {"KXData"}), StateWithVariables(0.5)),
            {{"KXCache.json", queue}},
            {{configReply, soundConfigReply}}};
}

std::vector<FuzzInput> LevelCacheSeeds(const FuzzInput& played)
{
    FuzzInput modules = Select(played, {"Latest/Longterm/UserMetrics/activeLevel"});
    for (const ModuleMeta& slot : Cache().Meta()) {
        // Takes the value out of its wrapper, since RunLevelCache puts a sound wrapper around it
        // again. Mutations then hit the values and not the module's name or version.
        JsonValue wrapper = JsonValue::Parse(played.at(CacheFileOf(slot.type->Name())));
        modules[fmt::format(":{}", slot.type->Name())] = wrapper["value"].Write();
    }
    const FuzzInput loaded{{":Inventory", ToJson(Modules::Inventory{1e4}).Write()},
                           {":TrainState", ToJson(TrainState{9, {4, 30, 90}, {{3, 2, 2, 1}}}).Write()},
                           {":EnvironmentState", ToJson(EnvironmentState{{}, {200, 700}}).Write()}};
    // In the first seed the three modules written by hand replace the played ones, the second has
    // them all as played.
    return {With(modules, loaded), modules};
}

std::vector<FuzzInput> DurabilitySeeds(const FuzzInput&)
{
    const std::vector<Patch> patches{{-8, -8, 16, 16, 0}, {6, 0, 12, 1, 0}, {-3, 5, 2, 9, 0}, {-12, -2, 5, 5, 100}};
    std::vector<FuzzInput> seeds;
    // The same patches at three levels, so the seeds differ in nothing but the level.
    for (const int level : {1, 4, 9})
        seeds.push_back({{fieldPlan, ToJson(Field{.level = level, .patches = patches}).Write()}});
    return seeds;
}

std::vector<FuzzInput> ProgressSeeds(const FuzzInput& played)
{
    // The second is a part of the first. With fewer contents, a mutation is more likely to hit the
    // inventory or the metrics.
    return {Select(played, {"Latest/Longterm", preferencesFile}),
            Select(played, {"Latest/Longterm/Inventory", "Latest/Longterm/UserMetrics", preferencesFile})};
}

std::vector<FuzzInput> LegacySeeds(const FuzzInput&)
{
    constexpr auto preferences = R"({"activeLevel": 16, "playTime": 600, "levelStartTime": 300, "TutorialNumber": 4,
        "RateUs_Save": 1, "is_tnt_launch_button_unlocked": 1, "is_tnt_station_unlocked": 1,
        "IsTutorialShowedBeforeStage 1GameModes.Tutorials.MovementTutorial9-200": 1,
        "IsTutorialShowedBeforeStage 4GameModes.Tutorials.MergeWagonsTutorial9-232": 1})";
    return {With(LegacyFiles(), {{preferencesFile, preferences}})};
}

std::vector<FuzzInput> ServicesSeeds(const FuzzInput& played)
{
    const FuzzInput player =
        With(Select(played, {"Latest/Longterm/UserMetrics/activeLevel", "Latest/Longterm/Inventory/TNT"}),
             {{configReply, soundConfigReply}, {timeReply, soundTimeReply}});
    // The first has saved variables, a queue and both replies, the second only the replies. The
    // third has no replies, and its variables are not numbers.
    return {With(With(player, StateWithVariables(0.5)), {{"KXCache.json", queue}}), player,
            With(Select(played, {"KX"}), StateWithVariables(std::nan("")))};
}

} // namespace sawline::fuzz
