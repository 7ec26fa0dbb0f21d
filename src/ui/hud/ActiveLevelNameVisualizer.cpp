/*
 * Fills a label once, on the first frame, with the active level's number and name.
 */
#include "ui/hud/ActiveLevelNameVisualizer.h"

#include "core/scenes/SceneLoader.h"
#include "progression/levels/LevelNamesProvider.h"
#include "progression/levels/LevelTracker.h"

namespace sawline {

void ActiveLevelNameVisualizer::OnFirstFrame()
{
    textField->text = fmt::format("LV.{0} {1}", LevelTracker::ActiveLevel(), ActiveLevelName());
}

std::string ActiveLevelName()
{
    // Clamped scene 1 takes name 0; the number shown beside the name stays unclamped.
    return LevelNamesProvider::GetLevelName(SceneLoader::ClampSceneIndex(LevelTracker::ActiveLevel()) - 1);
}

} // namespace sawline
