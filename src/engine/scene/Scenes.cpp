/*
 * Keeps the registered scenes and two permanent root objects, and replaces what hangs under the
 * first root when a scene loads. LoadAsync only records a request; Step moves it forward at the
 * start of each frame, and once its progress is full LoadNow tears the old scene down and builds
 * the new one. Step also fixes the order of everything else in a frame. Register has to come
 * first, since build indices are checked against its list.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRun.h"

#include <malloc.h>

namespace sawline::Scenes {

namespace {

// A new request starts at 0, reads 0.25, 0.5 and 0.75 in the next three frames, and is carried out
// in the fourth.
constexpr float loadProgressPerFrame = 0.25f;

std::vector<SceneDefinition> definitions;
int activeIndex = -1;
int loadCount = 0;
std::shared_ptr<SceneLoad> pendingLoad;

// The roots are never freed: at exit, components would outlive the globals that their destructors touch.
union Roots {
    Roots() : objects{{"", std::make_unique<Transform>()}, {"Kept", std::make_unique<Transform>()}} {}
    ~Roots() {}
    SceneObject objects[2];
};

SceneObject* RootObjects()
{
    static Roots roots;
    return roots.objects;
}

void DestroyChildren(const SceneObject& root)
{
    // Goes round again until the root stays empty, so that children added during the teardown are
    // destroyed too.
    while (!root.Children().empty()) {
        for (SceneObject* child : root.Children())
            child->Destroy();
        Lifecycle::DestroyDoomed();
    }
}

void AdvanceLoad()
{
    // While one object runs alone, a pending load waits with its progress unchanged.
    if (!pendingLoad || Lifecycle::runningAlone)
        return;
    pendingLoad->progress = std::min(pendingLoad->progress + loadProgressPerFrame, 1.0f);
    if (pendingLoad->progress < 1)
        return;
    // Emptied before the load, so that the new scene's handlers can already call LoadAsync, which
    // throws while a load is pending. The local pointer keeps the request alive until isDone is
    // set.
    const std::shared_ptr<SceneLoad> load = std::exchange(pendingLoad, nullptr);
    LoadNow(load->buildIndex);
    load->isDone = true;
}

} // namespace

void Register(std::vector<SceneDefinition> scenes)
{
    definitions = std::move(scenes);
}

int Count()
{
    return static_cast<int>(definitions.size());
}

int ActiveIndex()
{
    return activeIndex;
}

const std::string& ActiveName()
{
    return Root().name;
}

int LoadCount()
{
    return loadCount;
}

SceneObject& Root()
{
    return RootObjects()[0];
}

SceneObject& KeptRoot()
{
    return RootObjects()[1];
}

std::shared_ptr<const SceneLoad> LoadAsync(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= Count())
        throw std::out_of_range("There is no scene " + std::to_string(buildIndex));
    if (pendingLoad)
        throw std::logic_error("Another scene is still loading");
    return pendingLoad = std::make_shared<SceneLoad>(SceneLoad{.buildIndex = buildIndex});
}

SceneObject* FindWithTag(std::string_view tag)
{
    SceneObject* found = nullptr;
    for (const SceneObject* root : {&Root(), &KeptRoot()})
        root->Visit(Search::Active, [&](SceneObject& object) {
            if (!found && object.tag == tag)
                found = &object;
        });
    return found;
}

void LoadNow(int buildIndex)
{
    // An index outside the list throws here, before the old scene is touched.
    const SceneDefinition& scene = definitions.at(buildIndex);
    DestroyChildren(Root());
    activeIndex = buildIndex;
    ++loadCount;
    Root().name = scene.name;
    Instantiate(scene.build, Root());
    OnActiveSceneChanged.Raise();
    malloc_trim(0); // what the old scene used and the new one does not goes back to the system
}

void DeliverAppPause(bool isPaused)
{
    Lifecycle::DeliverAppPause(std::array{&Root(), &KeptRoot()}, isPaused);
}

void RunAlone(Ref<SceneObject> object)
{
    Lifecycle::runningAlone = std::move(object);
}

void DestroyEverything()
{
    DestroyChildren(Root());
    DestroyChildren(KeptRoot());
}

void Step(const std::function<void()>& deliverInput)
{
    AdvanceLoad();
    Lifecycle::RunFirstFrames();
    if (deliverInput)
        deliverInput();
    // Input may have created components, and these need their first frame before OnFrame can run.
    Lifecycle::RunFirstFrames();
    Lifecycle::RunFrames();
    RoutineRun::ResumeDue();
    Lifecycle::RunFirstFrames();
    Lifecycle::RunLateFrames();
    RoutineRun::ResumeAtEndOfFrame();
    Lifecycle::DestroyDoomed();
}

} // namespace sawline::Scenes
