/*
 * Declares the popup that stands between the dismantle button and the dismantling itself; its
 * references are filled in by the code that builds the screen.
 */
#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/panels/CanvasVisibilityController.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

class DismantleItemsPanel;

// Asks before the ticked items are dismantled.
class DismantlePermissionPopup : public Component {
public:
    Ref<DismantleItemsPanel> dismantleItemsPanel;
    Ref<CanvasVisibilityController> visibility;
    Ref<CanvasGroup> popupCanvasGroup;
    Ref<Transform> scalingTransform;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;

    void TryShow();
    void TryHide();
    void ConfirmDismantle() const;

private:
    void OnFirstFrame() override;
    Routine PlayTransitionAnimation(TransitionType type) const;

    // One slot serves both directions, so the latest request wins.
    RoutineSlot transition;
};

} // namespace sawline
