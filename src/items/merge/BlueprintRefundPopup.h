#pragma once

#include "engine/canvas/controls/Button.h"
#include "items/blueprints/BlueprintView.h"
#include "ui/panels/CanvasVisibilityController.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

// Tells the player which blueprints the last merge has given back.
class BlueprintRefundPopup : public Component {
public:
    Ref<CanvasVisibilityController> content;
    Ref<CanvasGroup> canvasGroup;
    std::vector<BlueprintTile> refundBlueprintViews; // one for each category
    Ref<Button> exitButton;
    Ref<Text> exitText;

    // Does nothing after a merge without a refund.
    void TryShow();
    void TryHide();

private:
    void OnFirstFrame() override;
    void PlayHideAnimation() { transition.Restart(*this, Fade(TransitionType::Disappearance)); }
    Routine Fade(TransitionType type);
    Routine BlinkHint() const;

    RoutineSlot transition;
    RoutineSlot hint;
};

BlueprintRefundPopup& BuildBlueprintRefundPopup(SceneObject& parent);

} // namespace sawline
