/*
 * Handles the two ends of a win. When the level is complete it stops the train, shows the panel,
 * reports the result and moves the active level on; when the panel asks for the next level, it
 * loads that scene. The handlers pass nothing to each other directly: the active level in
 * LevelTracker links them.
 */
#include "ui/win/WinPanelController.h"

#include "core/scenes/SceneLoader.h"
#include "items/equipment/EquipmentController.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"
#include "progression/stats/StatModifiersProvider.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/movement/TrainMovementController.h"
#include "ui/nitro/NitroButton.h"
#include "ui/win/WinPanel.h"

namespace sawline {

namespace {

void ReportWin()
{
    const auto stat = [](StatType type) {
        return StatModifiersProvider::Shared().GetStatModifier(type).GetBaseValueModifier();
    };
    std::vector<Helpers::ItemSummary> worn;
    for (const auto& item : EquipmentController::Instance->GetEquippedItems())
        worn.push_back({item->ItemID(), ToText(item->ItemRarity()), item->ItemLevel()});
    AnalyticsHandler::ReportLevelFinish(AnalyticsHandler::LevelFinishResult::Win, worn, stat(StatType::Damage),
                                        stat(StatType::Income), stat(StatType::Speed), stat(StatType::Capacity));
}

} // namespace

WinPanelController::WinPanelController(WinPanel& winPanel, TrainMovementController& movementController)
    : winPanel(winPanel), movementController(movementController)
{
}

void WinPanelController::ShowWinPanel()
{
    // The flag is set before any work, so even an event raised while the first is being handled
    // returns here, and the level number rises by one only.
    if (std::exchange(isWon, true))
        return;
    movementController->FreezeMovement();
    NitroButton::Instance->Pause(); // or the fuel would burn on behind the panel
    winPanel->Show();
    // Comes before the level number changes, so the level just won is still the active one during
    // the report.
    ReportWin();
    // If level 4 was won, this stores 5, and LoadNextLevel then loads scene 5.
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
