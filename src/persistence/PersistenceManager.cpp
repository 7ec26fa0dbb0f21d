/*
 * Hands the saved state to the listed objects when the scene starts and collects it from them at
 * every save. Initialize loads the cache, clamps it and walks the list; Deinitialize walks the
 * same list and then writes or deletes the cache file. Autosaves, app pauses, scene transitions
 * and forced saves all go through Deinitialize. The time of the last save, set by MarkSave, drives
 * both the autosave and the save indicator.
 */
#include "persistence/PersistenceManager.h"

#include "core/log/LogSystem.h"
#include "core/scenes/SceneLoader.h"
#include "engine/platform/Platform.h"
#include "persistence/cache/Cache.h"
#include "persistence/files/ExceptionsProcessor.h"

namespace sawline {

namespace {

constexpr double deinitializationCooldown = 60;
constexpr double deinitializationIndicatorLifetime = 3;
constexpr auto cacheSourceKey = "cacheSource";

// Whether the file work went through. If not, the line is logged.
bool Attempt(const std::function<void()>& fileWork, std::string_view failureLine)
{
    // Only runtime errors count as a failed file operation; any other exception passes through to
    // the caller.
    try {
        fileWork();
        return true;
    } catch (const std::runtime_error&) {
        LogSystem::Log(failureLine, LogCategory::Persistance);
        return false;
    }
}

} // namespace

void PersistenceManager::SendDeinitializationRequest(ILongtermDeinitializationReceiver& receiver)
{
    // Even this save of one object restarts the minute until the next autosave and brings up the
    // indicator.
    MarkSave();
    for (const Ref<IOrderable>& entry : persistentObjects)
        if (dynamic_cast<ILongtermDeinitializationReceiver*>(entry.Get()) == &receiver)
            receiver.OnDeinitialize();
}

void PersistenceManager::RequestAutosave()
{
    if (Time::UnscaledNow() - deinitializationTime >= deinitializationCooldown)
        Deinitialize();
}

bool PersistenceManager::IsSaveIndicatorDue() const
{
    // Without hasSaved the starting time of 0 would pass for a save, and the indicator would be
    // due during the clock's first 3 seconds.
    return hasSaved && Time::UnscaledNow() - deinitializationTime <= deinitializationIndicatorLifetime;
}

int PersistenceManager::CacheSource()
{
    return Platform::Prefs().GetInt(cacheSourceKey);
}

bool PersistenceManager::HasCacheSource()
{
    return Platform::Prefs().HasKey(cacheSourceKey);
}

void PersistenceManager::SetCacheSource(int buildIndex)
{
    Platform::Prefs().SetInt(cacheSourceKey, buildIndex);
    if (const std::optional<FileError> error = Platform::Prefs().Save())
        ExceptionsProcessor::Process(*error);
}

void PersistenceManager::ClearLongterm()
{
    Platform::Prefs().DeleteAll();
    Platform::Prefs().Save();
    FilesProcessor::DeleteStorage(StorageType::Longterm);
    LogSystem::Log("[Persistent] Longterm was successfully cleared", LogCategory::Persistance);
}

void PersistenceManager::ClearCache()
{
    FilesProcessor::DeleteStorage(StorageType::Cache);
    LogSystem::Log("[Persistent] Cache was successfully cleared", LogCategory::Persistance);
}

void PersistenceManager::OnCreate()
{
    if (SceneLoader::Instance)
        SceneLoader::Instance->OnSceneTransition.Subscribe(*this, &PersistenceManager::Deinitialize);
    Initialize();
}

void PersistenceManager::OnAppPause(bool isPaused)
{
    if (isPaused)
        Deinitialize();
}

void PersistenceManager::Initialize()
{
    Cache cache;
    const bool isLoaded =
        Attempt([&] { FilesProcessor::LoadCache(cache, cacheType); }, "[Persistence] Failed to load cache");
    // This has to come before the loop, since the receivers build the level from these numbers.
    cache.ClampValues();

    for (const Ref<IOrderable>& entry : persistentObjects) {
        if (auto* receiver = dynamic_cast<ILongtermInitializationReceiver*>(entry.Get()))
            receiver->OnInitialize();
        // After a failed load the receivers get null, so none sees a cache that was filled
        // halfway.
        if (auto* receiver = dynamic_cast<ICacheInitializationReceiver*>(entry.Get()))
            receiver->OnInitialize(isLoaded ? &cache : nullptr);
    }
}

void PersistenceManager::MarkSave()
{
    deinitializationTime = Time::UnscaledNow();
    hasSaved = true;
}

void PersistenceManager::Deinitialize()
{
    MarkSave();
    // Read once, before any receiver runs, so that collecting the cache and the choice between
    // writing and deleting it below agree.
    const bool isLevelUnfinished = localProgress && localProgress() < 1;

    Cache cache;
    for (const Ref<IOrderable>& entry : persistentObjects) {
        if (auto* receiver = dynamic_cast<ILongtermDeinitializationReceiver*>(entry.Get()))
            receiver->OnDeinitialize();
        if (auto* receiver = dynamic_cast<ICacheDeinitializationReceiver*>(entry.Get()); receiver && isLevelUnfinished)
            receiver->OnDeinitialize(cache);
    }

    if (isLevelUnfinished)
        WriteCache(cache);
    else
        DeleteCache();
}

void PersistenceManager::WriteCache(const Cache& cache) const
{
    // The scene's index is stored only after its cache is on the disk. When the write fails, the
    // former index stays.
    if (Attempt([&] { FilesProcessor::SaveCache(cache, cacheType); }, "[Persistence] Failed to save cache"))
        SetCacheSource(SceneLoader::GetActiveScene());
}

void PersistenceManager::DeleteCache() const
{
    Attempt([&] { FilesProcessor::DeleteCache(cacheType); }, "[Persistence] Failed to delete cache");
}

} // namespace sawline
