/*
 * Registers the boot scene and one scene for each level name, then installs the analytics hooks.
 */
#include "app/Game.h"

#include "app/BootScene.h"
#include "app/LevelScene.h"
#include "engine/scene/Scenes.h"
#include "progression/levels/LevelNamesProvider.h"
#include "targeting/analytics/Reporters.h"

namespace sawline {

void InstallGame()
{
    std::vector<SceneDefinition> scenes{{"Boot", BuildBootScene}};
    for (std::string_view name : LevelNamesProvider::LevelNames) {
        // Read before the push, so the first level gets 1 and the second 2, each its own place in
        // the list. The lambda copies it, as it outlives the loop.
        const int buildIndex = static_cast<int>(scenes.size());
        scenes.push_back({std::string(name), [buildIndex](SceneObject& root) { BuildLevelScene(root, buildIndex); }});
    }
    Scenes::Register(std::move(scenes));
    InstallAnalyticsHooks();
}

} // namespace sawline
