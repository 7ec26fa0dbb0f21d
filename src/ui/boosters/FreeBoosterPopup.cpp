/*
 * Shows a booster in a window that pops in over a dimmed background, and runs the caller's action
 * afterwards. ShowPopup stores the content and the action, then TryShow starts the fade, the
 * window's routine and the pause. A click on the use button leads to TryHide, which reverses all
 * three and runs the action when the background has faded. Appear and Disappear share one routine
 * slot, so starting one replaces the other. MoveToButtonRoutine is a separate way to the same
 * action and needs the booster button that ShowPopup stored.
 */
#include "ui/boosters/FreeBoosterPopup.h"

#include "core/motion/Paths.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/scenes/PauseManager.h"
#include "core/ui/UIAlphaAnimation.h"
#include "core/ui/UIScaleAnimation.h"
#include "engine/canvas/Mask.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float backgroundAlpha = 0.7f;
constexpr float showDuration = 0.2f;
constexpr float overshoot = 1.2f;
constexpr float hideDuration = 0.1f;
constexpr float shineReach = 200;
constexpr float shineDuration = 0.45f;
constexpr float shinePause = 2;
constexpr float sparkFlightDuration = 0.95f;

void AddUseButton(FreeBoosterPopup& popup, Parent content)
{
    auto& button = AddButton(content, "UseFreeBooster", Place::At(Anchor::bottom, {340, 156}, {0, 78}),
                             {.text = "USE", .icon = "check", .tone = Tone::Gold});
    popup.useButton = button;
    popup.useButtonAnimation = button.Object().Add<UIScaleAnimation>();
    popup.useButtonAnimation->scalingTranform = button.GetTransform();
    popup.useButtonAnimation->ChangeLooping(true);

    // The mask clips the glow to the button's face while Shine sweeps it from one side to the
    // other.
    Mask& window = AddRectWith<Mask>(*button.face, "ShineMask", Place::Fill());
    const Place start = Place::At(Anchor::center, {80, 240}, {-shineReach, 0});
    popup.flickering = AddGlow(window, Color::white.WithAlpha(0.7f), start).GetRect();
}

} // namespace

void FreeBoosterPopup::ShowPopup(Sprite icon, std::string name, std::string description, std::function<void()> action,
                                 RectTransform& boosterButton, bool isWagonAmountBooster)
{
    // The content is in place before TryShow, which takes no arguments and shows whatever was
    // stored last.
    EnableBoosterIcon(isWagonAmountBooster, std::move(icon));
    boosterName->text = std::move(name);
    boosterDescription->text = std::move(description);
    cachedBoosterButton = boosterButton;
    callback = std::move(action);
    TryShow();
}

void FreeBoosterPopup::TryShow()
{
    UIPanel::TryShow();
    // The background starts to take touches when its fade-in ends, and stops when the fade-out in
    // TryHide ends.
    backgroundAnimation->Play(0, backgroundAlpha, [this] { background->takesTouches = true; });
    animation.Restart(*this, Appear());
    PauseManager::Instance->SetPause(true);
}

void FreeBoosterPopup::TryHide()
{
    // Appear ends in the endless loop of Shine, so replacing it in the slot is what stops the
    // shine.
    animation.Restart(*this, Disappear());
    backgroundAnimation->Play(backgroundAlpha, 0, [this] {
        background->takesTouches = false;
        InvokeCallback();
    });
    UIPanel::TryHide();
    PauseManager::Instance->SetPause(false);
}

Routine FreeBoosterPopup::MoveToButtonRoutine()
{
    // The start loses its depth, while the other two points of the curve keep theirs.
    const Vec3 start(Vec2(useButton->GetTransform().Position()), 0);
    particle->Play();
    for (float progress : Steps(sparkFlightDuration)) {
        // The target is read anew in each frame, so the spark follows a booster button that moves.
        // InSine makes it speed up: at progress 0.5 it gives about 0.29.
        particleTransform->SetPosition(Helpers::GetBezierPoint(
            start, bezierPoint->Position(), cachedBoosterButton->Position(), VTween::InSine(progress)));
        co_await NextFrame();
    }
    particle->Stop();
    InvokeCallback();
}

void FreeBoosterPopup::OnCreate()
{
    // The builder fills useButton after it has added this component, so this has to run once that
    // wiring is done.
    useButton->OnClick.Subscribe(*this, &FreeBoosterPopup::TryHide);
}

void FreeBoosterPopup::EnableBoosterIcon(bool isWagonAmountBooster, Sprite icon) const
{
    // The two images differ in size, 340 for the wagon booster and 280 for the others. The hidden
    // one keeps its old sprite.
    boosterIconWagon->Object().SetActive(isWagonAmountBooster);
    boosterIconOther->Object().SetActive(!isWagonAmountBooster);
    (isWagonAmountBooster ? boosterIconWagon : boosterIconOther)->sprite = std::move(icon);
}

void FreeBoosterPopup::InvokeCallback() const
{
    // Calling an empty std::function throws, so this check lets the popup open without an action.
    if (callback)
        callback();
}

// One number drives both size and opacity, so the window fades as it shrinks.
void FreeBoosterPopup::Pose(float scale) const
{
    scalingTranform->SetLocalScale(scale);
    panelGroup->alpha = scale;
}

Routine FreeBoosterPopup::Appear()
{
    for (float time : Phase(showDuration)) {
        // The window grows past its full size and then settles back to 1. At time 0.5, OutCubic
        // gives 0.875 and the scale is already 1.05.
        Pose(overshoot * VTween::OutCubic(time));
        co_await NextFrame();
    }
    for (float progress : Steps(showDuration / 2)) {
        Pose(Lerp(overshoot, 1, VTween::OutCubic(progress)));
        co_await NextFrame();
    }
    // The button starts to pulse once the window has settled, and Disappear stops it before the
    // window shrinks.
    useButtonAnimation->Play();
    co_await Shine();
}

Routine FreeBoosterPopup::Shine() const
{
    // The sweep moves only x, so the height at which the glow was placed is read once and kept.
    const float y = flickering->AnchoredPosition().y;
    while (true) {
        for (float progress : Steps(shineDuration)) {
            flickering->SetAnchoredPosition({Lerp(-shineReach, shineReach, VTween::InSine(progress)), y});
            co_await NextFrame();
        }
        co_await Seconds(shinePause);
    }
}

Routine FreeBoosterPopup::Disappear() const
{
    useButtonAnimation->Dispose();
    for (float progress : Steps(hideDuration)) {
        Pose(1 - VTween::InCubic(progress));
        co_await NextFrame();
    }
}

FreeBoosterPopup& BuildFreeBoosterPopup(SceneObject& parent)
{
    // There is no close button, which leaves the use button as the way out.
    const Frame frame = AddPopup(parent, "FreeBoosterPopup", {.size = {880, 1000}, .hasCloseButton = false});
    auto& popup = frame.object.Add<FreeBoosterPopup>();
    popup.canvasVisibilityController = frame.visibility;
    popup.scalingTranform = frame.window;
    // The group sits on the window and not on the whole popup, so Pose leaves the background to
    // its own fade.
    popup.panelGroup = frame.window.Object().Add<CanvasGroup>();
    popup.background = frame.background;
    popup.backgroundAnimation = frame.object.Add<UIAlphaAnimation>();
    popup.backgroundAnimation->image = frame.background;

    UIImage& stage = AddStage(frame.content, 460);
    popup.boosterIconWagon = AddIcon(stage, Sprite(), Place::Sized(Vec2(340)));
    popup.boosterIconOther = AddIcon(stage, Sprite(), Place::Sized(Vec2(280)));
    popup.boosterName = frame.title;
    popup.boosterDescription = AddLabel(frame.content, "", Place::Top(150, {.top = 476}), {TextRole::Paragraph});
    AddUseButton(popup, frame.content);

    // The middle point of the spark's curve, which bends the flight away from a straight line.
    popup.bezierPoint = AddRect(frame.object, "BezierPoint", Place::At({0.2f, 0.7f}, {}));
    popup.particleTransform = AddRect(frame.object, "Spark", Place::Sized({}));
    popup.particle = AddUIParticles(*popup.particleTransform, "ui/Sparkles");
    return popup;
}

} // namespace sawline
