/*
 * Fades in a hint layer, then uncovers a bar while the train accelerates, and ends the step once
 * the bar is full. Begin starts two routines side by side: the fade in, held in a slot, and Teach,
 * which polls the movement controller each frame. Both write to the same layer, so Teach stops the
 * first fade before it starts its own.
 */
#include "ui/tutorials/train/MovementTutorial.h"

#include "core/motion/Progress.h"
#include "engine/scene/Time.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/movement/TrainMovementController.h"
#include "ui/kit/Kit.h"
#include "ui/tutorials/hints/PointingHand.h"
#include "world/station/SellingStation.h"

namespace sawline {

void MovementTutorial::Begin()
{
    sellingStation->isInteractionAllowed = false; // until the next step opens it
    canvasVisibilityController->Enable();
    interactiveHand->Show(tutorialCanvasGroup->GetRect(), Gesture::Hold);
    tutorialCanvasGroup->alpha = 0;
    showFade.Restart(*this, FadeTo(1));
    StartRoutine(Teach());
}

void MovementTutorial::Finish()
{
    AnalyticsHandler::ReportTutorialComplete(AnalyticsHandler::TutorialType::Movement);
}

Routine MovementTutorial::Teach()
{
    // At 0.5 a second up and 2 down, a full bar takes two seconds of holding, and one second's
    // gain drains in a quarter of a second.
    for (float progress = 0; progress < 1;) {
        interactiveTextFill->fillAmount = 1 - progress;
        const float speed = movementController->IsAccelerating() ? textFillingSpeed : -textResetSpeed;
        progress = Clamp01(progress + speed * Time::Delta());
        co_await NextFrame();
    }
    interactiveTextFill->fillAmount = 0;

    showFade.Stop();
    co_await FadeTo(0);
    interactiveHand->Hide();
    canvasVisibilityController->Disable();
    EndTutorial();
}

Routine MovementTutorial::FadeTo(float alpha) const
{
    const float start = tutorialCanvasGroup->alpha;
    // The time scales with the distance: from 0 to 1 takes half a second, from 0.5 to 0 a quarter.
    for (float progress : Steps(std::abs(alpha - start) * alphaTransitionDuration)) {
        tutorialCanvasGroup->alpha = Lerp(start, alpha, progress);
        co_await NextFrame();
    }
}

} // namespace sawline
