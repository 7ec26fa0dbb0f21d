#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class TrainMovementController;
class WinPanel;

// Ends the level when its last tile is gone, and loads the next when the win panel asks for it.
class WinPanelController : public Component {
public:
    WinPanelController(WinPanel& winPanel, TrainMovementController& movementController);

    // Acts once in a scene. From then on the active level is the next one.
    void ShowWinPanel();
    void LoadNextLevel() const;

private:
    void OnCreate() override;

    Ref<WinPanel> winPanel;
    Ref<TrainMovementController> movementController;
    bool isWon = false;
};

} // namespace sawline
