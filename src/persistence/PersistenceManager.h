#pragma once

#include "engine/scene/Singleton.h"
#include "persistence/LongtermStore.h"
#include "persistence/Receivers.h"

namespace sawline {

// Loads the level when it is created, so everything in its list has to be created before it. It saves once a minute,
// when the app is paused and when the scene is left. It is also the game's door to the long-term keys:
// `PersistenceManager::GetInt(...)`.
class PersistenceManager : public SceneSingleton<PersistenceManager>, public LongtermStore {
public:
    // Loaded and saved in this order.
    std::vector<Ref<IOrderable>> persistentObjects;
    CacheType cacheType = CacheType::Main;
    // The level's progress from 0 to 1. At 1, or without this, a save deletes the level cache.
    std::function<float()> localProgress;

    // Saves the long-term data of this one receiver now.
    void SendDeinitializationRequest(ILongtermDeinitializationReceiver& receiver);
    // Saves, unless the last save is less than a minute ago.
    void RequestAutosave();
    // Saves everything now.
    void ForceSave() { Deinitialize(); }
    // True for a few seconds after every save, and never before the first one.
    bool IsSaveIndicatorDue() const;

    // The build index of the scene whose cache was saved last.
    static int CacheSource();
    static bool HasCacheSource();
    static void SetCacheSource(int buildIndex);

    // For developers. The first also clears the preferences.
    static void ClearLongterm();
    static void ClearCache();

private:
    void OnCreate() override;
    void OnFrame() override { RequestAutosave(); }
    void OnAppPause(bool isPaused) override;

    void Initialize();
    void Deinitialize();
    void WriteCache(const Cache& cache) const;
    void DeleteCache() const;

    void MarkSave();

    // Of the last save, on the unscaled clock. The first autosave is due a minute after the start of the app.
    double deinitializationTime = 0;
    bool hasSaved = false;
};

} // namespace sawline
