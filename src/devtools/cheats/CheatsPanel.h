#pragma once

#include "core/input/SwipesCollector.h"
#include "engine/scene/Component.h"

namespace sawline {

class Canvas;
class WinPanelController;

// The developers' panel. A swipe opens it, and the Tab key opens and closes it.
class CheatsPanel : public Component {
public:
    Ref<Canvas> canvas;

    void Show();
    void Hide();
    void Toggle();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnSwipe(SwipeDirection direction, int touchesAmount);
};

// Builds nothing unless the GameConfig asks for cheats. The shop must have been built.
void BuildCheats(SceneObject& root, WinPanelController& winPanelController);

} // namespace sawline
