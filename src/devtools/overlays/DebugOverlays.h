#pragma once

#include "core/input/InputService.h"
#include "engine/assets/Describe.h"

namespace sawline {

class GridCreator;

struct DebugOverlaysConfig {
    static constexpr auto file = "config/DebugOverlays.json";

    // The gesture that toggles the debug panel.
    SwipeDirection swipeDirection{};
    int swipeFingersAmount = 1;

    bool addResourceRemover = false;
    bool addTrackDirectionDrawer = false;
};
BOOST_DESCRIBE_STRUCT(DebugOverlaysConfig, (),
                      (swipeDirection, swipeFingersAmount, addResourceRemover, addTrackDirectionDrawer))

// Builds those of the level's debugging aids that are switched on, which by default is none.
void BuildDebugOverlays(SceneObject& root, GridCreator& gridCreator);

} // namespace sawline
