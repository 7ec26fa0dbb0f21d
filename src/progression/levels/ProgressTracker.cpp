/*
 * Derives progress from the resource tiles left on the grid against the configured count, and
 * keeps a finer running sum fed by hits. From the first frame on it watches grid changes. A
 * restored level and a live change both end in CompleteIfCleared, which raises completion.
 */
#include "progression/levels/ProgressTracker.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "progression/levels/LevelTracker.h"
#include "world/level/GridCreator.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

ProgressTracker::ProgressTracker(GridCreator& gridCreator) : gridCreator(gridCreator) {}

Ref<ProgressTracker> ProgressTracker::Find()
{
    if (Instance)
        return Instance;
    ProgressTracker* found = Scenes::FindFirst<ProgressTracker>();
    if (!found)
        Log::Error("ProgressTracker not found in the scene.");
    return found;
}

int ProgressTracker::TilesLeft() const
{
    return gridCreator->Grid().GetUniqueEntrieCount<ResourceTile>();
}

int ProgressTracker::ResourcesCount() const
{
    return gridCreator->Config().resourcesCount;
}

float ProgressTracker::LocalProgress() const
{
    // With 200 resources and 50 tiles left, this is 1 - 0.25 = 0.75.
    return 1 - static_cast<float>(TilesLeft()) / static_cast<float>(ResourcesCount());
}

float ProgressTracker::GlobalProgress() const
{
    const float local = LocalProgress();
    // Level 3 at a quarter gives 2.25.
    return static_cast<float>(LevelTracker::ActiveLevel() - 1) + (local == 1 ? 0 : local);
}

float ProgressTracker::LocalProgressPercentPerResource() const
{
    return 1 / static_cast<float>(ResourcesCount());
}

void ProgressTracker::OnResourceDamaged(float damagePercentFromMaxHp)
{
    // The argument is a fraction of the tile's full hit points: with 200 resources, a hit for half
    // of them adds 0.005 * 0.5 = 0.0025.
    exactLocalProgress += LocalProgressPercentPerResource() * damagePercentFromMaxHp;
}

void ProgressTracker::OnFirstFrame()
{
    // Credits the tiles already missing from a restored level in one step, since no hits will be
    // reported for them.
    exactLocalProgress += LocalProgressPercentPerResource() * static_cast<float>(ResourcesCount() - TilesLeft());
    gridCreator->Grid().OnGridObjectChanged.Subscribe(*this, &ProgressTracker::VerifyLevelCompletion);
    StartRoutine(VerifyRestoredLevel());
}

void ProgressTracker::OnDisable()
{
    if (gridCreator)
        gridCreator->Grid().OnGridObjectChanged.Unsubscribe(*this);
}

// The last tiles may have been saved as gone. The level must not end before everybody has had their first frame.
Routine ProgressTracker::VerifyRestoredLevel()
{
    co_await EndOfFrame();
    CompleteIfCleared();
}

void ProgressTracker::VerifyLevelCompletion(GridObject& previousObj, GridObject& newObj)
{
    // Other grid changes, such as a tile being placed, can't clear the level and are ignored.
    if (previousObj.AsDamageable() && As<EmptyTile>(&newObj))
        CompleteIfCleared();
}

void ProgressTracker::CompleteIfCleared()
{
    // The flag is set only once the count is 0, as the right side isn't evaluated before; after
    // that the exchange returns true and blocks a second raise.
    if (TilesLeft() == 0 && !std::exchange(isComplete, true))
        OnLevelComplete.Raise();
}

} // namespace sawline
