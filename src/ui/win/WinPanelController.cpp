#include "ui/win/WinPanelController.h"

#include "core/scenes/SceneLoader.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"
#include "train/movement/TrainMovementController.h"
#include "ui/win/WinPanel.h"

namespace sawline {

WinPanelController::WinPanelController(WinPanel& winPanel, TrainMovementController& movementController)
    : winPanel(winPanel), movementController(movementController)
{
}

void WinPanelController::ShowWinPanel()
{
    if (std::exchange(isWon, true))
        return;
    movementController->FreezeMovement();
    winPanel->Show();
    LevelTracker::SetActiveLevel(LevelTracker::ActiveLevel() + 1);
}

void WinPanelController::LoadNextLevel() const
{
    SceneLoader::Instance->LoadScene(LevelTracker::ActiveLevel());
}

void WinPanelController::OnCreate()
{
    winPanel->OnNextLevelRequest.Subscribe(*this, &WinPanelController::LoadNextLevel);
    ProgressTracker::Find()->OnLevelComplete.Subscribe(*this, &WinPanelController::ShowWinPanel);
}

} // namespace sawline
