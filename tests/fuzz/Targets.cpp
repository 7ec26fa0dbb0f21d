/*
 * Feeds an input to the game's readers, one way per target, and lets whatever they throw escape as
 * a finding. A run first writes the input's files to the data folder. RunFormats then calls the
 * readers directly, while the others start the game through Play, which also serves the input's
 * replies. The table near the end ties each name to its seeds and its run. PrepareTargets has to
 * come before the first run, as the replies are served at the redirected addresses.
 */
#include "fuzz/Targets.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Base64.h"
#include "engine/platform/Platform.h"
#include "fuzz/Replies.h"
#include "fuzz/Seeds.h"
#include "persistence/LongtermStore.h"
#include "persistence/cache/Cache.h"
#include "persistence/cache/ModuleWrapper.h"
#include "persistence/legacy/LegacyFiles.h"
#include "persistence/legacy/LegacyKeys.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Bot.h"
#include "playtest/Counters.h"
#include "playtest/Failure.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "playtest/Monkey.h"
#include "targeting/remote/KXReceiveData.h"
#include "targeting/remote/KestrixCache.h"
#include "targeting/remote/KestrixSave.h"
#include "world/level/DurabilityDistributionMap.h"

namespace sawline::fuzz {
namespace {

using namespace playtest;

// Starts the game on the data folder, lets the bot play, and closes the game, which saves.
void Play(const FuzzInput& input, double botSeconds, const std::function<void(Session&)>& goOn = {})
{
    // Before the session, so that the first request already gets the input's reply.
    ServeReplies(input);
    Session session({.fps = 10});
    // Set before EnterLevel, so that the frames on the way into the level are checked as well.
    session.afterFrame = CheckCounters;
    EnterLevel(session);
    Bot(session).Play(botSeconds);
    // An empty function counts as false, so targets without further steps go straight to closing.
    if (goOn)
        goOn(session);
    session.Close();
}

// The screens that show what the player owns, and the timers that follow the server's clock.
void VisitScreens(Session& session)
{
    constexpr std::array screens{"Inventory", "Shop"};
    // The same input always takes the same way.
    session.random = RandomGenerator(std::hash<std::string>()(WriteInput(CollectFiles())));
    TryTap(session, screens[session.random.Range(0, static_cast<int>(screens.size()))]);
    PlayLikeAMonkey(session, 8);
}

// Loads the cache, looks into its picture, and saves and loads it again. Only the first load may
// fail with a runtime error. Anything thrown after it is a finding.
void ReadSaves(const FuzzInput& input)
{
    Cache cache;
    try {
        FilesProcessor::LoadCache(cache, CacheType::Main);
    } catch (const std::runtime_error&) {
        // The level starts fresh.
    }
    // Comes after the load and replaces the picture found there. The input holds the plain bytes
    // and the encoding happens here, so mutations reach the image decoder instead of breaking the
    // Base64 text.
    if (input.contains(picture))
        cache.environmentState.durabilityDistributionMap.emplace().textureAsBase64String =
            Base64::Encode(ContentOf(input, picture));
    // Reading a single point is enough to have the stored picture put to use.
    if (const auto& stored = cache.environmentState.durabilityDistributionMap)
        DurabilityDistributionMap(*stored).GetDurability({40, 40});

    // Whatever lay there before, the next save has to be one that loads.
    FilesProcessor::SaveCache(cache, CacheType::Main);
    FilesProcessor::LoadCache(cache, CacheType::Main);
}

void ReadServiceState(const FuzzInput& input)
{
    KestrixSave::LoadCohort();
    KestrixSave::LoadCountryCode();
    KestrixSave::LoadExperimentID();
    // What could be loaded has to be fit for saving too.
    if (const std::optional<JsonValue::Object> variables = KestrixSave::LoadVars())
        KestrixSave::SaveVars(*variables);
    KestrixCache::LoadCache();
    if (KestrixCache::HasCacheRequest())
        KestrixCache::RemoveRequest(*KestrixCache::GetOldestRequest().at(KXKeys::hash).As<std::string>());
    // The reply is parsed as it stands in the input. No server is in between, so "$hash" is not
    // replaced here.
    if (const auto reply = KXReceiveData::Parse(ContentOf(input, configReply)); reply && reply->Vars)
        KestrixSave::SaveVars(*reply->Vars);
}

// Without the game, and so hundreds of times as fast as the other targets.
void RunFormats(const FuzzInput& input)
{
    StoreFiles(input);
    if (input.contains("Preferences.json")) {
        Preferences preferences;
        preferences.SetInt("changed", 1);
        preferences.Save();
    }
    // The folder exists only if the input brought files for it, so readers without any data of
    // their own are skipped. The same goes for the folders below.
    if (Platform::Files().FolderExists("LevelCache")) {
        Legacy::ImportTntFile();
        Legacy::ImportCacheFiles();
    }
    if (Platform::Files().FolderExists("Latest/Longterm")) {
        Legacy::ConvertLootboxClaimTimes();
        Inventory().OnInitialize();
    }
    if (Platform::Files().FolderExists("Latest/Cache") || input.contains(picture))
        ReadSaves(input);
    ReadServiceState(input);
}

// Every module gets a sound wrapper, so that its values reach the level.
void RunLevelCache(const FuzzInput& input)
{
    // A copy, because the wrapped modules are added to it as files.
    FuzzInput files = input;
    for (const ModuleMeta& slot : Cache().Meta()) {
        const ModuleWrapperMeta meta{std::string(slot.type->fullName), slot.version};
        // The content is pasted in as text without being parsed: "{}" for a module gives
        // {"meta":{...},"value":{}}. A malformed content therefore spoils the file of its own
        // module, and those of the others stay well-formed.
        files[CacheFileOf(slot.type->Name())] = fmt::format(R"({{"meta":{},"value":{}}})", ToJson(meta).Write(),
                                                            ContentOf(input, fmt::format(":{}", slot.type->Name())));
    }
    StoreFiles(files);
    Play(input, 20);
}

void RunDurability(const FuzzInput& input)
{
    Field field;
    try {
        field = FromJson<Field>(JsonValue::Parse(ContentOf(input, fieldPlan)));
    } catch (const DataError&) {
        // A plan that cannot be read is no finding, and returning here saves the start of the
        // game.
        return;
    }
    StoreFiles(input);
    // After StoreFiles, so that the plan's level and the cache below replace whatever the input
    // has under the same names.
    LongtermStore::SetInt(Module::UserMetrics, "activeLevel", field.Level());
    Cache cache;
    cache.trainState = {.maxSpeedLevel = 20, .weaponWagonsState = {{12, 12, 12}}};
    cache.environmentState = {SerializableTexture2D(field.Paint()), {.count = 50, .totalPrice = 50}};
    FilesProcessor::SaveCache(cache, CacheType::Main);
    // No time for the bot: the level is entered and the hold begins at once.
    Play(input, 0, [](Session& session) { Hold(session, 15); });
}

void RunProgress(const FuzzInput& input)
{
    StoreFiles(input);
    Play(input, 10, VisitScreens);
}

void RunLegacy(const FuzzInput& input)
{
    StoreFiles(input);
    Play(input, 15);
}

// Where the last member is left out, startsGame stays true. Only "formats" runs inside the
// fuzzer's own process. "services" shares its run with "progress" and differs in its seeds alone.
constexpr Target targets[] = {
    {"formats", FormatsSeeds, RunFormats, false},
    {"cache", LevelCacheSeeds, RunLevelCache},
    {"durability", DurabilitySeeds, RunDurability},
    {"progress", ProgressSeeds, RunProgress},
    {"legacy", LegacySeeds, RunLegacy},
    {"services", ServicesSeeds, RunProgress},
};

} // namespace

std::span<const Target> Targets()
{
    return targets;
}

const Target& TargetNamed(std::string_view name)
{
    // The result points into the static table, so it stays valid for as long as the program runs.
    const Target* target = std::ranges::find(targets, name, &Target::name);
    if (target == std::end(targets))
        throw Failure("there is no target \"{}\"", name);
    return *target;
}

void PrepareTargets()
{
    RedirectServices();
    // Child processes start with the parent's memory, and so with the configuration already
    // loaded.
    Assets::PreloadConfigs();
}

} // namespace sawline::fuzz
