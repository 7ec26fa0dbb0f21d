/*
 * Runs a countdown as a routine that slides a banner in, updates its text while not paused and
 * ends by calling one of two stored actions. Display stores the actions and starts the routine.
 * Either the routine itself or Break then leads to OnDisplayFinished, which puts the banner away
 * and brings the settings button back.
 */
#include "ui/hud/AdWarning.h"

#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float promptAppearanceDuration = 0.5f;
const Vec2 defaultPosition{-190, -83};
const Vec2 targetPosition{150, -83};

} // namespace

std::string AdWarning::GenerateOutputString(int seconds)
{
    return fmt::format("AD WILL START IN   {0}", seconds);
}

void AdWarning::Display(int duration, Condition getPauseCondition, Condition getBreakCondition, Action breakAction,
                        Action completedAction)
{
    canvas->SetEnabled(true);
    ShowSettingsButton(false);
    // Replaces the actions of a countdown that is still running, so neither of those gets called.
    onBreak = std::move(breakAction);
    onCompleted = std::move(completedAction);
    animationLoop.RestartTask(
        *this, CountDown(static_cast<float>(duration), std::move(getPauseCondition), std::move(getBreakCondition)));
}

void AdWarning::Break()
{
    // Stopped first, so the routine cannot reach its own ending and report a second time.
    animationLoop.Stop();
    OnDisplayFinished(false);
}

void AdWarning::ShowSettingsButton(bool isShown) const
{
    if (openSettingsButton)
        openSettingsButton->SetActive(isShown);
}

Routine AdWarning::CountDown(float remaining, Condition isPaused, Condition isBroken)
{
    for (float slide = 0; remaining >= 0 && !isBroken();) {
        if (!isPaused()) {
            // Rounded up: 2.4 seconds left still read 3.
            textField->text = GenerateOutputString(CeilToInt(remaining));
            rectTransform->SetAnchoredPosition(Lerp(defaultPosition, targetPosition, slide));
        }
        co_await NextFrame();
        // Asked again because the pause may have changed during the wait; a paused frame costs no
        // time.
        if (!isPaused()) {
            slide += Time::Delta() / promptAppearanceDuration;
            remaining -= Time::Delta();
        }
    }
    // Asks once more, so a break condition that holds just as the time runs out wins over
    // completion.
    OnDisplayFinished(!isBroken());
}

// The action comes last, since it may start the next countdown.
void AdWarning::OnDisplayFinished(bool isCompleted)
{
    rectTransform->SetAnchoredPosition(defaultPosition);
    ShowSettingsButton(true);
    canvas->SetEnabled(false);

    const Action action = isCompleted ? onCompleted : onBreak;
    // Cleared before the call, because clearing after it would wipe the actions of a countdown
    // started from inside it.
    onCompleted = onBreak = nullptr;
    if (action)
        action();
}

AdWarning& BuildAdWarning(SceneObject& parent)
{
    Canvas& canvas = AddCanvas(parent, "AdWarning", SortingOrder::ad);
    canvas.SetEnabled(false);
    UIImage& banner = AddShape(AddSafeArea(canvas), Shape::Card, Tone::Orange,
                               Place::At(Anchor::topLeft, {270, 140}, defaultPosition));

    auto& warning = canvas.Object().Add<AdWarning>();
    warning.canvas = canvas;
    warning.rectTransform = banner.GetRect();
    warning.textField =
        AddLabel(banner, "", Place::Fill({.left = Space::medium, .right = Space::medium, .bottom = Space::small}),
                 {TextRole::Small});
    warning.textField->format.wraps = true;
    return warning;
}

} // namespace sawline
