/*
 * Declares the component that holds handles to the win panel's pieces and the anchored positions
 * between which the moving ones travel.
 */
#pragma once

#include "ui/win/LevelRewardView.h"

namespace sawline {

// Brings the win panel in, one piece after the other.
class WinPanelAnimator : public Component {
public:
    Ref<CanvasGroup> backgroundCanvasGroup;
    Ref<RectTransform> congratsRibbon;
    Ref<RectTransform> trainIcon;
    Ref<RectTransform> trainShineLine;
    Ref<CanvasGroup> levelCompleteGroup;
    Ref<CanvasGroup> rewardGroup;
    Ref<RectTransform> rewardTextTransform;
    Ref<CanvasGroup> claimButtonGroup;
    Ref<SceneObject> rewardsContent;

    // Anchored positions.
    Vec2 ribbonStartPosition{0, -191.5f};
    Vec2 ribbonFinishPosition{0, -191.5f};
    // With these defaults the icon climbs 1258 units, from y -629 to 629, and keeps x at -20.
    Vec2 trainStartPosition{-20, -629};
    Vec2 trainFinishPosition{-20, 629};
    Vec2 trainShineStartPosition{-900, 0};
    Vec2 trainShineFinishPosition{900, 0};

    void PlayAppearenceAnimation();

    // Static, so it works on the group passed in and needs no animator.
    static void SetActiveCanvasGroup(CanvasGroup& group, bool isActive);

private:
    Routine Appear();
    Routine FlyIn();
    Routine SweepShine();

    // Raw pointers: clearing or destroying the vector deletes none of the views.
    std::vector<LevelRewardView*> rewards;
};

} // namespace sawline
