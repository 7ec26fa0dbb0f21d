/*
 * Pops a storage warning in and out, each in a tenth of a second, when the disk-full event or the
 * dismiss button calls for it. Both directions run in one routine slot, so that starting one takes
 * the place of the other. The open flag changes before an animation starts, not when it ends.
 */
#include "ui/popups/DiskFullPopUp.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "persistence/files/ExceptionsProcessor.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float transitionTime = 0.1f;

} // namespace

void DiskFullPopUp::Show()
{
    // Hide clears the flag as it begins, so a save that fails during the fade-out opens the popup
    // again.
    if (!std::exchange(isOpen, true))
        transition.Restart(*this, Appear());
}

void DiskFullPopUp::OnCreate()
{
    canvasGroup->alpha = 0;
    canvasGroup->SetTouchable(false);
    // The builder must have set the button and the canvas group before this runs.
    dismissButton->OnClick.Subscribe(*this, &DiskFullPopUp::Hide);
    ExceptionsProcessor::OnDiskFull.Subscribe(*this, &DiskFullPopUp::Show);
}

void DiskFullPopUp::Hide()
{
    isOpen = false;
    canvasGroup->SetTouchable(false);
    transition.Restart(*this, Disappear());
}

Routine DiskFullPopUp::Appear()
{
    canvas->SetEnabled(true);
    for (float progress : Steps(transitionTime)) {
        Pose(progress);
        // Touches are refused until progress reaches exactly 1, so the popup can't be dismissed
        // while it is still growing.
        canvasGroup->SetTouchable(progress == 1);
        co_await NextFrame();
    }
}

Routine DiskFullPopUp::Disappear()
{
    for (float progress : Steps(transitionTime)) {
        Pose(1 - progress);
        co_await NextFrame();
    }
    // Comes last so that the fade can be seen. If Appear takes over the slot first, the canvas
    // stays on.
    canvas->SetEnabled(false);
}

void DiskFullPopUp::Pose(float presence)
{
    // With cubic easing, a presence of 0.5 gives a scale of 1 - 0.5³ = 0.875 but an alpha of 0.5³
    // = 0.125, so the window is nearly full size while still faint.
    window->SetLocalScale({Vec2(VTween::OutCubic(presence)), 1});
    canvasGroup->alpha = VTween::InCubic(presence);
}

DiskFullPopUp& BuildDiskFullPopUp(SceneObject& parent)
{
    const Frame frame = AddPopup(parent, "DiskFullPopUp",
                                 {.title = "Storage full",
                                  .size = {900, 940},
                                  .hasCloseButton = false,
                                  .sortingOrder = SortingOrder::blocker,
                                  .ribbon = Tone::Red});
    AddIcon(frame.content, "storage-full", Place::Inside(Anchor::top, {300, 300}, {0, Space::small}));
    AddLabel(frame.content, "Your progress could not be saved.\nFree up some space on your device.",
             Place::Bottom(190, {.bottom = Sizes::button.y + Space::large}), {.role = TextRole::Paragraph});

    auto& popup = frame.object.Add<DiskFullPopUp>();
    popup.dismissButton = AddButton(frame.content, "DismissDiskFull", Place::Inside(Anchor::bottom, Sizes::button),
                                    {.text = "OK", .icon = "check", .tone = Tone::Blue});
    popup.canvas = frame.canvas;
    popup.canvasGroup = frame.group;
    popup.window = frame.window;
    return popup;
}

} // namespace sawline
