/*
 * Maps a level number to a build index and runs the change as a routine over several frames,
 * raising events at its start, on progress and at its end.
 */
#include "core/scenes/SceneLoader.h"

#include "engine/scene/Scenes.h"

namespace sawline {

void SceneLoader::LoadScene(int sceneIndex)
{
    const int buildIndex = ClampSceneIndex(sceneIndex);
    if (buildIndex > intermediateSceneIndex && !IsChangingScene())
        sceneTransition.Restart(*this, ChangeScene(buildIndex));
}

int SceneLoader::ClampSceneIndex(int index)
{
    // Scene 0 is not a level. The minimum of 1 keeps the modulo below from dividing by zero.
    const int levelScenes = std::max(1, Scenes::Count() - 1);
    // With 6 scenes there are 5 levels: 5 stays 5, 6 becomes 5 % 5 + 1 = 1, and 7 becomes 2.
    return index <= levelScenes ? index : (index - 1) % levelScenes + 1;
}

int SceneLoader::GetActiveScene()
{
    return Scenes::ActiveIndex();
}

bool SceneLoader::IsActiveSceneLast()
{
    return Scenes::ActiveIndex() + 1 == Scenes::Count();
}

Routine SceneLoader::ChangeScene(int buildIndex)
{
    OnSceneTransition.Raise();

    if (Scenes::ActiveIndex() != intermediateSceneIndex) {
        const auto intermediate = Scenes::LoadAsync(intermediateSceneIndex);
        co_await Until([intermediate] { return intermediate->isDone; });
    }

    const auto load = Scenes::LoadAsync(buildIndex);
    for (float reported = 0; !load->isDone; co_await NextFrame()) {
        if (load->progress != reported) {
            reported = load->progress;
            OnLoadingProgressChanged.Raise(reported);
        }
    }
    OnSceneLoaded.Raise();
}

} // namespace sawline
