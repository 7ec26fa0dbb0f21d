#pragma once

#include "engine/canvas/Sprite.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class Button;
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class Text;
class UIAlphaAnimation;
class UIImage;
class UIScaleAnimation;

// Presents a booster as a gift, and holds the game paused until the player uses it. No feature opens it at present.
class FreeBoosterPopup : public UIPanel {
public:
    Ref<Text> boosterName;
    Ref<Text> boosterDescription;
    Ref<UIImage> boosterIconWagon;
    Ref<UIImage> boosterIconOther;
    Ref<Button> useButton;
    Ref<UIScaleAnimation> useButtonAnimation;
    Ref<RectTransform> flickering; // the shine on the button

    Ref<Transform> scalingTranform;
    Ref<CanvasGroup> panelGroup;
    Ref<UIImage> background;
    Ref<UIAlphaAnimation> backgroundAnimation;

    Ref<Transform> bezierPoint;
    Ref<Transform> particleTransform;
    Ref<ParticleSystem> particle;

    // The action runs once the popup has gone.
    void ShowPopup(Sprite icon, std::string name, std::string description, std::function<void()> action,
                   RectTransform& boosterButton, bool isWagonAmountBooster = false);
    bool ContentIsEnabled() const { return IsShowing(); }

    void TryShow() override;
    void TryHide() override;

    // Flies a spark from the use button to the booster's own, and then runs the action.
    Routine MoveToButtonRoutine();

private:
    void OnCreate() override;

    void EnableBoosterIcon(bool isWagonAmountBooster, Sprite icon) const;
    void InvokeCallback() const;
    void Pose(float scale) const;
    Routine Appear();
    Routine Shine() const;
    Routine Disappear() const;

    Ref<RectTransform> cachedBoosterButton;
    std::function<void()> callback;
    RoutineSlot animation;
};

FreeBoosterPopup& BuildFreeBoosterPopup(SceneObject& parent);

} // namespace sawline
