/*
 * Keeps an element hidden while the merge tutorial is pending and pops it in on the tutorial's
 * finish event, or shows it from the first frame if none is pending.
 */
#include "items/shop/redirects/TutorialDependantUI.h"

#include "core/motion/VTween.h"
#include "ui/panels/PopTransition.h"
#include "ui/tutorials/sequence/TutorialProvider.h"
#include "ui/tutorials/train/UpgradeTutorials.h"

namespace sawline {

namespace {

constexpr float popInDuration = 0.35f;

} // namespace

void TutorialDependantUI::SetActive(bool isActive) const
{
    canvasGroup->alpha = isActive ? 1 : 0;
    // The alpha of 0 or 1 doubles as the scale, so a held-back element is collapsed as well as
    // transparent.
    GetTransform().SetLocalScale(canvasGroup->alpha);
    canvasGroup->SetTouchable(isActive);
}

void TutorialDependantUI::OnFirstFrame()
{
    canvasGroup = Object().Get<CanvasGroup>();
    auto* tutorial = TutorialProvider::FindPending<MergeWagonsTutorial>();
    SetActive(tutorial == nullptr);
    if (tutorial)
        tutorial->OnFinishEvent.Subscribe(*this, &TutorialDependantUI::ActivateDelayed);
}

Routine TutorialDependantUI::PopIn()
{
    co_await PopAndFadeIn(canvasGroup, GetTransform(), {popInDuration, 3, VTween::OutCubic});
    // Settles alpha and scale at exactly 1 and lets touches through, which stay blocked during the
    // pop.
    SetActive(true);
}

void HoldBackUntilMergeTutorial(SceneObject& element)
{
    element.Add<CanvasGroup>();
    element.Add<TutorialDependantUI>();
}

} // namespace sawline
