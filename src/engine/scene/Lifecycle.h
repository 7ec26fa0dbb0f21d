#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Takes components from being built to being freed, and calls their handlers on the way. Only the scene's own
// classes talk to it.
class Lifecycle {
public:
    // Holds back the handlers of all that the builder makes until it has returned.
    static void Build(const std::function<void()>& builder);
    static void Introduce(Component& component);

    // Run the creation, enable and disable handlers that have become due.
    static void Refresh(Component& component);
    static void ActivityChanged(const SceneObject& root);

    // While an object runs alone, no component outside it is stepped and no routine of one goes on.
    static inline Ref<SceneObject> runningAlone;
    static bool IsHeld(const Component& component)
    {
        return runningAlone && !component.Object().IsInside(*runningAlone);
    }

    static void RunFirstFrames();
    static void RunFrames();
    static void RunLateFrames();
    static void DeliverAppPause(std::span<SceneObject* const> roots, bool isPaused);

    static void DestroyLater(SceneObject& object);
    static void DestroyDoomed();

private:
    class Batch;

    static void Create(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void Retire(const Batch& batch);
};

} // namespace sawline
