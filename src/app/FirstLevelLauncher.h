#pragma once

#include "core/scenes/SceneLoader.h"
#include "progression/levels/LevelTracker.h"

namespace sawline {

// Leaves the boot scene for the player's level once all systems stand.
class FirstLevelLauncher : public Component {
private:
    void OnFirstFrame() override { SceneLoader::Instance->LoadScene(LevelTracker::ActiveLevel()); }
};

} // namespace sawline
