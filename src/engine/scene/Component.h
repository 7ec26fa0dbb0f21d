#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace sawline {

// One behaviour of a scene object. The engine calls the handlers that a class overrides, by priority and then in
// creation order. A constructor only stores its arguments: the component has no object yet.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const { return object->GetTransform(); }

    // A disabled component gets no frames, but its routines go on.
    void SetEnabled(bool value);
    bool IsEnabled() const { return isEnabled; }
    bool IsActiveAndEnabled() const { return isEnabled && object->IsActiveInHierarchy(); }

    // The first step runs inside the call. A routine ends when the object is deactivated, and does not start on an
    // inactive one; a task ends only when it is stopped or the object is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartTask(Routine routine);
    void StopAllRoutines(); // tasks go on

    // Runs the action. An exception is logged with this component as its owner, and goes no further.
    void Guarded(const char* activity, const auto& action) const
    {
        try {
            action();
        } catch (...) {
            LogCurrentException(activity);
        }
    }

protected:
    // Lower runs first.
    virtual int Priority() const { return 0; }

    // Creation runs when the object is first active, and enabling follows before the next component's creation.
    // Only a component that has been created hears of its destruction.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A class that leaves this as it is hears of no pause after the first.
    virtual void OnAppPause(bool /*isPaused*/) { hearsAppPause = false; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class StepList;
    friend struct RoutineRun;

    // A class that leaves these as they are drops out of the step at its first call.
    virtual void OnFrame() { frameStep.isWanted = false; }
    virtual void OnLateFrame() { lateFrameStep.isWanted = false; }

    // Asked just before OnCreate. A component that says no runs no handler, and its object is destroyed.
    virtual bool ClaimPlace() { return true; }

    void LogCurrentException(const char* activity) const;

    struct StepState {
        bool isWanted = true;
        bool isListed = false;
    };

    SceneObject* object = nullptr;
    std::vector<RoutineRun*> routines;
    std::pair<int, uint64_t> order; // priority, then creation
    StepState firstFrameStep;
    StepState frameStep;
    StepState lateFrameStep;
    enum class Stage : uint8_t { Building, Built, Created, Gone } stage = Stage::Building;
    bool isEnabled = true;
    bool isRunning = false; // between OnEnable and OnDisable
    bool hearsAppPause = true;
};

// Builds a piece of a scene, usually by calling a Build function with a parent. The handlers of what it built run
// when the builder has returned, before Instantiate does.
void InstantiateWith(const std::function<void()>& builder);

template<std::invocable Builder>
decltype(auto) Instantiate(const Builder& builder)
{
    using Result = std::invoke_result_t<Builder>;
    if constexpr (std::is_void_v<Result>) {
        InstantiateWith(std::cref(builder));
    } else {
        static_assert(std::is_reference_v<Result>, "A builder returns a reference to what it built");
        std::remove_reference_t<Result>* built = nullptr;
        InstantiateWith([&] { built = &builder(); });
        return *built;
    }
}

// A recipe that builds a new child of the given parent and returns its main component, or the child itself.
template<class T>
using Template = std::function<T&(SceneObject& parent)>;

template<std::invocable<SceneObject&> Builder>
decltype(auto) Instantiate(const Builder& builder, SceneObject& parent)
{
    return Instantiate([&]() -> decltype(auto) { return builder(parent); });
}

} // namespace sawline
