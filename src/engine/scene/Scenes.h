#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// A scene of the game: its name and the function that builds it under an empty root.
struct SceneDefinition {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

// A change of scene that is under way. It takes a few frames, so that a loading screen is seen.
struct SceneLoad {
    int buildIndex = 0;
    float progress = 0;
    bool isDone = false; // the new scene's creation and enable handlers have run
};

// The list of scenes, the one that is loaded, and the objects that are kept beside it.
namespace Scenes {

// A scene's place in the list is its build index.
void Register(std::vector<SceneDefinition> scenes);
int Count();

// The active scene is already the new one during creation, and still the old one during teardown.
// Before the first load its index is -1.
int ActiveIndex();
const std::string& ActiveName();
// How many scenes have been loaded so far, which tells two visits to one scene apart.
int LoadCount();

// Raised once the new scene's creation and enable handlers have run.
inline Event<> OnActiveSceneChanged;

// The parents of the scene's objects, and of those that outlive it. Both last as long as the process.
SceneObject& Root();
SceneObject& KeptRoot();

// Replaces the scene at the start of a later frame. An error in the scene's builder leaves Step.
std::shared_ptr<const SceneLoad> LoadAsync(int buildIndex);

// The first active component of a kind, or object with a tag, kept objects included. These walk the whole scene.
template<class T>
T* FindFirst(Search search = Search::Active)
{
    T* found = Root().FindInChildren<T>(search);
    return found ? found : KeptRoot().FindInChildren<T>(search);
}
SceneObject* FindWithTag(std::string_view tag);

// For the main loop, between frames.
void LoadNow(int buildIndex);
void DeliverAppPause(bool isPaused);
// Lets only what lies inside that object take part in the frames; all else stands still until it is given null.
void RunAlone(Ref<SceneObject> object);
void DestroyEverything();

// One frame, after Time::BeginFrame: a pending load, first frames, `deliverInput`, frames, routines, late frames,
// end-of-frame routines, destruction.
void Step(const std::function<void()>& deliverInput = {});

} // namespace Scenes

} // namespace sawline
