#pragma once

#include "engine/assets/Describe.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

class CanvasGroup;
class CanvasVisibilityController;
class PointingHand;
class SellingStation;
class TrainMovementController;
class UIImage;

// Teaches holding the screen to drive: a bar fills while the player holds, and drains when they let go.
class MovementTutorial : public TutorialBase {
public:
    Ref<CanvasVisibilityController> canvasVisibilityController;
    Ref<CanvasGroup> tutorialCanvasGroup;
    Ref<PointingHand> interactiveHand;
    Ref<UIImage> interactiveTextFill; // covers the part of the bar that is still to be earned
    Ref<SellingStation> sellingStation;
    Ref<TrainMovementController> movementController;

    void Begin() override;
    void Finish() override;

private:
    static constexpr float alphaTransitionDuration = 0.5f;
    static constexpr float textFillingSpeed = 0.5f; // bars per second
    static constexpr float textResetSpeed = 2;

    Routine Teach();
    Routine FadeTo(float alpha) const;

    RoutineSlot showFade;
};
BOOST_DESCRIBE_STRUCT(MovementTutorial, (TutorialBase),
                      (canvasVisibilityController, tutorialCanvasGroup, interactiveHand, interactiveTextFill,
                       sellingStation, movementController))

} // namespace sawline
