#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class GridCreator;
class GridObject;

// Measures how much of the level is mined, and says when its last resource tile is gone.
class ProgressTracker : public SceneSingleton<ProgressTracker> {
public:
    explicit ProgressTracker(GridCreator& gridCreator);

    // The scene's tracker, also before it has registered. Empty, with an error in the log, when there is none.
    static Ref<ProgressTracker> Find();
    static bool HasInstance() { return static_cast<bool>(Instance); }

    int TilesLeft() const;

    // The share of the tiles that are gone.
    float LocalProgress() const;
    // Runs from n - 1 towards n during level n. A finished level counts 0, as the level number has moved on by then.
    float GlobalProgress() const;
    // Like LocalProgress, but it grows with every hit.
    float ExactLocalProgress() const { return exactLocalProgress; }
    float LocalProgressPercentPerResource() const;

    void OnResourceDamaged(float damagePercentFromMaxHp);

    Event<> OnLevelComplete; // at most once in a scene

private:
    int Priority() const override { return -10; }
    void OnFirstFrame() override;
    void OnDisable() override;

    int ResourcesCount() const;
    Routine VerifyRestoredLevel();
    void VerifyLevelCompletion(GridObject& previousObj, GridObject& newObj);
    void CompleteIfCleared();

    Ref<GridCreator> gridCreator;
    float exactLocalProgress = 0;
    bool isComplete = false;
};

} // namespace sawline
