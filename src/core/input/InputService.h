#pragma once

#include "core/input/SwipesCollector.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// Turns the touches into a few flags once a frame, so that all who drive or watch the train see the same state.
class InputService : public KeptSingleton<InputService> {
public:
    InputService();

    // A finger rests on the world, and the player is in control.
    bool IsReceivingInput() const { return isReceivingInput; }
    // A touch on the world began in this frame.
    bool HasInitialTouch() const { return hasInitialTouch; }
    // No finger rests on the world, which also holds with no touch at all.
    bool IsPointerOverUI() const { return isPointerOverUI; }

    // Taking the control away affects IsReceivingInput only.
    void EnableInput() { isInputDisabled = false; }
    void DisableInput() { isInputDisabled = true; }
    bool IsInputDisabled() const { return isInputDisabled; }

    // Every frame, after the flags have been refreshed.
    Event<> OnUpdated;
    // At the end of a short window, for each direction that was swiped in it: how many times.
    Event<SwipeDirection, int> OnSwiped;
    Event<> OnDestroyed;

private:
    void OnCreate() override { StartTask(ReportSwipes()); }
    void OnFrame() override;
    void OnDestroy() override { OnDestroyed.Raise(); }

    Routine ReportSwipes();

    SwipesCollector swipesCollector;
    bool isReceivingInput = false;
    bool hasInitialTouch = false;
    bool isPointerOverUI = true;
    bool isInputDisabled = false;
};

} // namespace sawline
