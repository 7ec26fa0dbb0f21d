/*
 * Once a frame the touches go to the swipe collector and are condensed into flags, which are
 * complete before OnUpdated is raised. A separate endless routine empties the collector at a fixed
 * interval and raises OnSwiped for each direction it finds.
 */
#include "core/input/InputService.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Pointer.h"

namespace sawline {

namespace {

struct InputConfig {
    static constexpr auto file = "config/core/InputConfig.json";

    float swipeThreshold = 0;    // screen pixels
    float swipesCollectTime = 0; // seconds
};
BOOST_DESCRIBE_STRUCT(InputConfig, (), (swipeThreshold, swipesCollectTime))

} // namespace

InputService::InputService() : swipesCollector(Config<InputConfig>().swipeThreshold) {}

void InputService::OnFrame()
{
    swipesCollector.UpdateSwipeStates(Input::Touches());

    // Starts from the state without a touch on the world. One finger there is enough to change it,
    // even while others rest on the interface.
    isPointerOverUI = true;
    hasInitialTouch = false;
    for (const Touch& touch : Input::Touches()) {
        if (touch.IsOver() || Pointer::IsOverInterface(touch.position))
            continue;
        isPointerOverUI = false;
        hasInitialTouch |= touch.phase == TouchPhase::Began;
    }
    isReceivingInput = !isPointerOverUI && !isInputDisabled;
    OnUpdated.Raise();
}

Routine InputService::ReportSwipes()
{
    while (true) {
        co_await Seconds(Config<InputConfig>().swipesCollectTime);
        // Taking the counts empties the collector, so a swipe is reported in one window only.
        for (const auto& [direction, count] : swipesCollector.TakeCounts())
            Guarded("OnSwiped", [&] { OnSwiped.Raise(direction, count); });
    }
}

} // namespace sawline
