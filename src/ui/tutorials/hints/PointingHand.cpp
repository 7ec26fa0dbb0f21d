/*
 * Points a hand and a line of words at a spot on a control. Show stores the target and fills in
 * the words before it calls Follow, which works out the fingertip from the target's bounds and
 * needs the width of the prompt.
 */
#include "ui/tutorials/hints/PointingHand.h"

#include "engine/effects/Animator.h"
#include "engine/platform/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/tutorials/TutorialsConfig.h"
#include "ui/tutorials/hints/TutorialPrompt.h"

namespace sawline {

namespace {

const Vec2 handSize{210};
const Vec2 rippleSize{170};
const Vec2 tipOfDrawing{0.41f, 0.93f};

} // namespace

void PointingHand::Show(RectTransform& shownTarget, Gesture gesture)
{
    target = shownTarget;
    Object().SetActive(true);
    animator->SetBool("IsClicking", gesture == Gesture::Click);
    animator->SetBool("IsHolding", gesture == Gesture::Hold);
    prompt->Show(look.text);
    Follow();
}

Vec2 PointingHand::Fingertip() const
{
    const Rect bounds = target->ScreenBounds();
    // A fingertip of 0.25 on a control that spans x 100 to 300 gives 100 + 0.25 * 200 = 150.
    return bounds.min + look.fingertip * (bounds.max - bounds.min);
}

void PointingHand::Follow() const
{
    const Vec2 tip = Fingertip();
    animator->GetTransform().SetPosition(Vec3(tip, 0));

    const float scale = Canvas::ScaleFactor();
    const float reach = (prompt->GetRect().Size().x / 2 + Space::medium) * scale;
    // Keeps the words within the screen's sides while the hand stays on the control. With a reach
    // of 300 on a screen 1080 wide, a tip at 100 puts them at 300, and a tip at 1000 at 780.
    const float x = Clamp(tip.x, reach, static_cast<float>(Screen::Size().x) - reach);
    prompt->GetTransform().SetPosition({x, tip.y + look.textHeight * scale, 0});
}

PointingHand& AddPointingHand(Parent parent, const HintLook& look, std::optional<int> sortingOrder)
{
    Canvas& canvas = AddCanvas(parent, "PointingHand", sortingOrder);
    canvas.GetRect().ignoresLayout = true;
    auto& hand = canvas.Object().Add<PointingHand>(look);
    hand.prompt = AddTutorialPrompt(hand);

    RectTransform& touch = AddRect(hand, "Touch", Place::Sized({}));
    touch.SetLocalEulerAngles({0, 0, look.handAngle});
    AddIcon(AddRect(touch, "Ripple", Place::Sized(rippleSize)), "tutorials/ripple");
    // The pivot is the tip of the drawn finger, so handAngle swings the hand around the point it
    // touches.
    AddIcon(AddRect(touch, "Finger", Place::Sized({})), "hand", {.pivot = tipOfDrawing, .sizeDelta = handSize});
    hand.animator = touch.Object().Add<Animator>("ui/PointingHand");

    hand.Hide();
    return hand;
}

} // namespace sawline
