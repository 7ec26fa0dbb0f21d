#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/ScrollView.h"
#include "ui/map/MapStageSlot.h"

namespace sawline {

struct Hud;

// The sea chart with the islands around the level being played. The player opens it from the HUD, and the win panel
// plays the way to the next island on it.
class Map : public Component {
public:
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> contentCanvasGroup; // its object is what grows and shrinks
    Ref<ScrollView> scrollRect;
    Template<UIImage> backgroundImagePrefab;
    std::vector<Ref<MapStageSlot>> slots; // from the top down

    bool IsOpened() const { return static_cast<bool>(backgroundImage); }
    bool IsPassedFirstLoop() const;
    int ClampedActiveLevel() const;

    // These two take and release the game's pause.
    void OpenWithCloseButton();
    void Close();

    void Open(bool withCloseButton, bool blockRaycasts);
    void PlayUnlockNewLevelAnimation(std::function<void()> onComplete = {});

private:
    int Priority() const override { return 1002; } // the focus has the last word, after the scroll view
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool isPaused) override;

    void GenerateMap();
    void FocusOnActiveLevel();
    MapStageSlot& SlotAboveActive(int levels) const;

    Routine Appear(bool withCloseButton, bool blockRaycasts);
    Routine Disappear();
    void Pose(float presence);

    // Each step of the unlocking starts the next before it has ended.
    void DrawRoad();
    void PaintIsland();
    Routine BounceIsland();

    int unclampedActiveLevel = 1; // stays the level of this scene after it is won
    int visibleStagesAmount = 0;
    Ref<UIImage> backgroundImage;
    bool isDisplaying = false;
    bool hasToFocusOnActiveLevel = false;
    float scrollY = 0;

    std::function<void()> onUnlocked;
    RoutineSlot transition;
    RoutineSlot bounceTickAnimation;
    RoutineSlot roadAnimation;
    RoutineSlot paintAnimation;
    RoutineSlot bounceLevelAnimation;
};

Map& BuildMap(SceneObject& parent, const Hud& hud);

} // namespace sawline
