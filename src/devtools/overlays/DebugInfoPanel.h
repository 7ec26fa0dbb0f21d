#pragma once

#include "core/input/InputService.h"

namespace sawline {

class Canvas;
class GridCreator;
class Text;

// A canvas of debugging values, which a swipe or the M key shows and hides.
class DebugInfoPanel : public Component {
public:
    Ref<Canvas> canvas;

    void ToggleVisibilityState();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSwipe(SwipeDirection direction, int fingersAmount);
};

// Writes down, once, the difficulty that the level was built with.
class BalanceValuesVisualizer : public Component {
public:
    Ref<GridCreator> gridCreator;
    Ref<Text> textField;

private:
    void OnFirstFrame() override;
};

void BuildDebugInfoPanel(SceneObject& parent, GridCreator& gridCreator);

} // namespace sawline
