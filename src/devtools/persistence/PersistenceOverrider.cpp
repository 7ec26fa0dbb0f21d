#include "devtools/persistence/PersistenceOverrider.h"

#include "core/scenes/SceneLoader.h"
#include "persistence/PersistenceManager.h"
#include "progression/levels/LevelTracker.h"

namespace sawline {

void PersistenceOverrider::OverridePersistence()
{
    const int scene = SceneLoader::GetActiveScene();
    // The legacy import leaves a level number as the source, not a build index.
    if (scene == SceneLoader::ClampSceneIndex(PersistenceManager::CacheSource()))
        return;

    if (scene != SceneLoader::ClampSceneIndex(LevelTracker::ActiveLevel()))
        LevelTracker::SetActiveLevel(scene);
    FilesProcessor::DeleteStorage(StorageType::Cache);
}

} // namespace sawline
