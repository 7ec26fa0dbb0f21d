#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// The only way from one level to another. A change passes through the boot scene, which shows the loading screen.
class SceneLoader : public KeptSingleton<SceneLoader> {
public:
    static constexpr int intermediateSceneIndex = 0;

    // Takes a level number. A number below 1, or a request made during a change, is dropped.
    void LoadScene(int sceneIndex);
    bool IsChangingScene() const { return sceneTransition.IsRunning(); }

    // The build index of a level number: past the last scene the levels begin again with scene 1.
    static int ClampSceneIndex(int index);
    // The active scene's build index.
    static int GetActiveScene();
    static bool IsActiveSceneLast();

    // Raised inside LoadScene, while the old scene still stands.
    Event<> OnSceneTransition;
    Event<float> OnLoadingProgressChanged;
    Event<> OnSceneLoaded;

private:
    Routine ChangeScene(int buildIndex);

    RoutineSlot sceneTransition;
};

} // namespace sawline
