/*
 * Takes components through their stages from Building to Gone and calls each handler at the point
 * where it is due. Introduce queues a new component, and the outermost Build sorts the queue and
 * gives it to Refresh, which compares a component's state with what its object and flags ask for
 * and creates, enables or disables it. Changes of activity end in the same Refresh. Destruction is
 * put off: DestroyLater only notes the object, and DestroyDoomed retires its components and frees
 * it. The lists are shared statics without a lock, so all calls belong on one thread.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/RoutineRun.h"
#include "engine/scene/StepList.h"

namespace sawline {

namespace {

StepList firstFrames(StepList::Step::FirstFrame);
StepList frames(StepList::Step::Frame);
StepList lateFrames(StepList::Step::LateFrame);

uint64_t createdCount = 0;
int buildDepth = 0;
std::vector<Component*> beingBuilt;
// Refs rather than pointers, because an object can be freed along with its parent before its own
// turn.
std::vector<Ref<SceneObject>> doomed;
// The created components but those whose class has shown that it does not hear of pauses, which are most.
std::vector<Component*> pauseListeners;
std::vector<std::vector<Component*>> spareLists;

} // namespace

// Components that get a handler together, in running order. Handlers re-enter, so each call has a batch of its
// own; the lists are reused because pooled objects are switched many times a second.
class Lifecycle::Batch {
public:
    Batch()
    {
        if (!spareLists.empty()) {
            components = std::move(spareLists.back());
            spareLists.pop_back();
        }
    }
    Batch(const Batch&) = delete;
    ~Batch()
    {
        // Clearing keeps the capacity, so the next batch to take this list seldom has to allocate.
        components.clear();
        spareLists.push_back(std::move(components));
    }

    void Add(const SceneObject& root, Search search)
    {
        root.Visit(search, [this](const SceneObject& object) {
            for (const auto& component : object.Components())
                components.push_back(component.get());
        });
    }
    // Pairs compare by priority first, so {-1, 9} runs before {0, 2}, and that before {0, 5}.
    // Creation numbers are unique, so there are no ties.
    void Sort() { std::ranges::sort(components, {}, &Component::order); }

    std::vector<Component*> components;
};

void Lifecycle::Build(const std::function<void()>& builder)
{
    ++buildDepth;
    // If an outer builder has queued three components and an inner one fails after two more, the
    // queue is cut back to three, and an outer builder that catches the exception keeps its own.
    const size_t earlier = beingBuilt.size();
    try {
        builder();
    } catch (...) {
        // Half-wired components never run.
        beingBuilt.resize(earlier);
        --buildDepth;
        throw;
    }
    // An inner build leaves its components in the queue for the outermost one, which sorts them
    // all together.
    if (--buildDepth > 0)
        return;

    Batch batch;
    // The swap empties the queue before any handler runs, so a handler that builds something
    // starts a queue of its own.
    batch.components.swap(beingBuilt);
    batch.Sort();
    // All are marked before the first handler runs, so one that changes an object's activity can
    // already bring later components to life. Their own turn in the loop then finds nothing left
    // to do.
    for (Component* component : batch.components)
        component->stage = Component::Stage::Built;
    for (Component* component : batch.components)
        Refresh(*component);
}

void Lifecycle::Introduce(Component& component)
{
    component.order = {component.Priority(), ++createdCount};
    Build([&] { beingBuilt.push_back(&component); });
}

// Can be called at any time and repeatedly, since it acts only on a difference. A component on an
// inactive object stays Built until activation, and one that is disabled during OnCreate gets no
// OnEnable.
void Lifecycle::Refresh(Component& component)
{
    if (component.stage == Component::Stage::Built && component.Object().IsActiveInHierarchy())
        Create(component);
    if (component.stage != Component::Stage::Created || component.isRunning == component.IsActiveAndEnabled())
        return;
    if (component.isRunning)
        Disable(component);
    else
        Enable(component);
}

void Lifecycle::ActivityChanged(const SceneObject& root)
{
    Batch batch;
    batch.Add(root, Search::Active);
    batch.Sort();
    // Routines end throughout the subtree before the first OnDisable runs.
    if (!root.IsActiveInHierarchy())
        for (Component* component : batch.components)
            component->StopAllRoutines();
    for (Component* component : batch.components)
        Refresh(*component);
}

void Lifecycle::Create(Component& component)
{
    // Set before any virtual call, so a Refresh from inside one cannot create the component twice.
    component.stage = Component::Stage::Created;
    if (!component.ClaimPlace()) {
        // Gone keeps the refused component out of Retire, so it hears of no destruction either.
        component.stage = Component::Stage::Gone;
        component.Object().Destroy();
        return;
    }
    pauseListeners.push_back(&component);
    component.Guarded("OnCreate", [&] { component.OnCreate(); });
}

void Lifecycle::Enable(Component& component)
{
    // The flag changes before the handler, so a Refresh from inside OnEnable sees a running
    // component and can disable it.
    component.isRunning = true;
    for (StepList* list : {&firstFrames, &frames, &lateFrames})
        list->Add(component);
    component.Guarded("OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component)
{
    component.isRunning = false;
    component.Guarded("OnDisable", [&] { component.OnDisable(); });
}

void Lifecycle::RunFirstFrames()
{
    // A first frame may enable further components, and these get theirs in the same call.
    while (firstFrames.HasNewcomers())
        firstFrames.Run();
}

void Lifecycle::RunFrames()
{
    frames.Run();
}

void Lifecycle::RunLateFrames()
{
    lateFrames.Run();
}

void Lifecycle::DeliverAppPause(std::span<SceneObject* const> roots, bool isPaused)
{
    const auto isInRoots = [roots](const SceneObject& object) {
        return std::ranges::any_of(roots, [&](const SceneObject* root) { return object.IsInside(*root); });
    };
    // Collected first, because a handler that creates components adds to pauseListeners, which
    // would break a loop over it.
    Batch batch;
    for (Component* component : pauseListeners)
        if (component->Object().IsActiveInHierarchy() && isInRoots(component->Object()))
            batch.components.push_back(component);
    batch.Sort();
    for (Component* component : batch.components)
        if (component->stage == Component::Stage::Created)
            component->Guarded("OnAppPause", [&] { component->OnAppPause(isPaused); });
    std::erase_if(pauseListeners, [](const Component* component) { return !component->hearsAppPause; });
}

void Lifecycle::DestroyLater(SceneObject& object)
{
    doomed.emplace_back(object);
}

void Lifecycle::DestroyDoomed()
{
    while (!doomed.empty()) {
        // Objects doomed by the handlers below land in the emptied list and are dealt with in the
        // next round.
        const std::vector<Ref<SceneObject>> objects = std::exchange(doomed, {});

        // Handlers may move components into what is being destroyed, so look again until none is left.
        for (bool isSettled = false; !isSettled;) {
            Batch batch;
            for (const Ref<SceneObject>& object : objects)
                if (object)
                    batch.Add(*object, Search::All);
            std::erase_if(batch.components, [](Component* each) { return each->stage == Component::Stage::Gone; });
            batch.Sort();
            isSettled = batch.components.empty();
            Retire(batch);
        }

        // These lists hold plain pointers, so they must let go before the objects are freed.
        for (StepList* list : {&firstFrames, &frames, &lateFrames})
            list->DropGone();
        std::erase_if(pauseListeners,
                      [](const Component* component) { return component->stage == Component::Stage::Gone; });
        // Detach returns the ownership, and dropping it here frees the object with its subtree. If
        // a child was doomed before its parent, the parent goes first and the child's Ref then
        // tests false.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            if (*object)
                (*object)->Detach();
    }
}

// All are disabled, then all hear of their destruction, and only then is any freed: a handler still finds the others.
void Lifecycle::Retire(const Batch& batch)
{
    Batch created;
    // Marking all as Gone first makes Refresh ignore them, whatever their handlers do. Components
    // that were never created are marked but hear nothing.
    for (Component* component : batch.components)
        if (std::exchange(component->stage, Component::Stage::Gone) == Component::Stage::Created)
            created.components.push_back(component);

    for (Component* component : created.components)
        if (component->isRunning)
            Disable(*component);
    for (Component* component : created.components)
        component->Guarded("OnDestroy", [&] { component->OnDestroy(); });
    // Stop takes the run out of this list, which ends the loop. Tasks end here too, including
    // those started in OnDestroy.
    for (Component* component : batch.components)
        while (!component->routines.empty())
            component->routines.back()->Stop();
}

} // namespace sawline
