/*
 * Carries an old installation forward through a fixed sequence of steps, most of them guarded by a
 * flag in the preferences. The order matters: the old data is imported first, and the active level
 * is set before the meta state is derived from it. The preferences are saved once, after the last
 * step.
 */
#include "persistence/legacy/MigrationHandlerLegacy.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "persistence/PersistenceManager.h"
#include "persistence/files/Group.h"
#include "persistence/legacy/LegacyFiles.h"
#include "persistence/legacy/LegacyKeys.h"
#include "progression/levels/LevelTracker.h"

#include <fmt/core.h>

namespace sawline::MigrationHandlerLegacy {

namespace {

constexpr auto resolvedMetaStateKey = "resolvedMetaState";
constexpr int firstLevelWithItems = 3;

// The flag is set after the step, whether it returned or threw a std::exception. If the process
// ends in the middle of a step, the flag is still unset and the step runs again.
void RunOnce(std::string_view flag, void (*step)())
{
    if (Platform::Prefs().GetInt(flag) == 1)
        return;
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[Persistence] The migration step {} failed: {}", flag, error.what()));
    }
    Platform::Prefs().SetInt(flag, 1);
}

void ImportLegacyData()
{
    // The three imports share one flag. An exception in one ends the step, and those after it are
    // not tried later.
    Legacy::ImportPreferences();
    Legacy::ImportTntFile();
    Legacy::ImportCacheFiles();
}

// The cache's files used to lie directly in its folder.
void DistributeCache()
{
    FileSystem& files = Platform::Files();
    for (const StorageState state : {StorageState::Latest, StorageState::Backup}) {
        const std::filesystem::path folder = StorageFolder(state, StorageType::Cache);
        const std::vector<std::string> names = files.List(folder);
        const auto isFolder = [&](const std::string& name) { return files.FolderExists(folder / name); };
        // A subfolder shows that the files are already distributed. Latest and Backup are judged
        // separately, so one may be moved while the other stays.
        if (names.empty() || std::ranges::any_of(names, isFolder))
            continue;

        const std::filesystem::path main = folder / ToText(CacheType::Main);
        files.CreateFolder(main);
        // The names were listed before the folder for Main was created, so it is not moved into
        // itself.
        for (const std::string& name : names)
            files.Move(folder / name, main / name);
    }
}

void ResolveLoop()
{
    LevelTracker::SetActiveLoopBeforeMigration(LevelTracker::ActiveLoop());
    LevelTracker::SetActiveLevel(Legacy::ActiveLevel());
}

void ResolveMetaState()
{
    const int level = LevelTracker::ActiveLevel();
    // At level 7 without saved items the result is 7; at level 2 it is 0, because the first level
    // with items is still ahead.
    const bool missedNothing =
        LongtermStore::HasKey(Module::Inventory, "ItemsCollection") || level < firstLevelWithItems;
    Platform::Prefs().SetInt(resolvedMetaStateKey, missedNothing ? 0 : level);
}

} // namespace

void TryMigrate()
{
    RunOnce("hasResolvedLegacy", ImportLegacyData);
    RunOnce("hasDistributedCache", DistributeCache);
    RunOnce("hasResolvedLoop", ResolveLoop);
    if (!PersistenceManager::HasCacheSource())
        PersistenceManager::SetCacheSource(Legacy::ActiveLevel());
    RunOnce("hasResolvedTNT", Legacy::RenameTntTutorialKey);
    RunOnce("hasResolvedLootboxesClaimTime", Legacy::ConvertLootboxClaimTimes);
    // The stored value serves as its own flag: it reads as -1 until this step has written 0 or a
    // level.
    if (ResolvedMetaState() < 0)
        ResolveMetaState();
    RunOnce("hasResolvedTutorialsNaming", Legacy::RenameTutorialKeys);
    Platform::Prefs().Save();
}

int ResolvedMetaState()
{
    return Platform::Prefs().GetInt(resolvedMetaStateKey, -1);
}

} // namespace sawline::MigrationHandlerLegacy
