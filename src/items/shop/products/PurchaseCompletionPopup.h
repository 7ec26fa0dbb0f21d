/*
 * Declares the popup and its builder. Show and Close can be called in any order, because each
 * replaces the fade of the other.
 */
#pragma once

#include "core/animation/CurveAnimation.h"
#include "ui/kit/Kit.h"

namespace sawline {

// Shows what the player has just bought.
class PurchaseCompletionPopup : public Component {
public:
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> content;
    Ref<UIImage> iconField;
    Ref<Text> quantityField;
    Ref<Button> closeButton;

    void Show(Sprite icon, int quantity);
    void Close();

private:
    void OnFirstFrame() override;
    Routine PlayAlphaAnimation(float targetAlpha, float animationLength, std::function<void()> onComplete);

    // Shared by both fades, so that no two of them write the alpha in the same frame.
    RoutineSlot alphaRoutine;
    CurveAnimation::Cache contentCache;
};

PurchaseCompletionPopup& BuildPurchaseCompletionPopup(SceneObject& parent);

} // namespace sawline
