/*
 * Checks which control receives a finger and whether a press becomes a click, a drag or nothing.
 * The buttons of the fixture append their names to one string, so a test reads from it who was
 * clicked and in which order. Fingers are placed in screen pixels while sizes are given in
 * reference pixels, twice as fine. The last test looks at the same interface through
 * InterfaceView, which finds controls by name or by shown text.
 */
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/text/Text.h"
#include "engine/platform/Input.h"
#include "support/Frames.h"
#include "support/Interface.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;
using testing::ElementsAre;

// The screen is 540 by 960, so a reference pixel is half a screen pixel.
const Vec2 middle{270, 480};

class Touches : public testing::Test {
protected:
    Button& AddButton(Parent parent, const std::string& name, const Place& place = Place::Sized({400, 200}))
    {
        Button& button = AddRectWith<Button>(parent, name, place);
        // The handler refers to the fixture, so the button must not be clicked once the fixture is
        // gone.
        button.OnClick.SubscribeForever([this, name] { clicks += name; });
        return button;
    }

    std::string ClicksOfTapAt(Vec2 point)
    {
        // Clears earlier clicks, so the result belongs to this tap alone. Tests that press and
        // lift by hand must clear the string themselves.
        clicks.clear();
        TapAt(point);
        return clicks;
    }

    Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas", 0);
    std::string clicks;
};

TEST_F(Touches, GoBySortingOrderThenBySiblingOrder)
{
    Button& first = AddButton(canvas, "first");
    AddButton(canvas, "second");
    EXPECT_EQ(ClicksOfTapAt(middle), "second");
    first.Object().SetAsLastSibling();
    EXPECT_EQ(ClicksOfTapAt(middle), "first");

    Canvas& other = AddCanvas(Scenes::Root(), "Other", 0);
    AddButton(other, "other");
    // Both canvases have sorting order 0, so the later sibling among the canvases wins.
    EXPECT_EQ(ClicksOfTapAt(middle), "other");
    other.Object().SetAsFirstSibling();
    EXPECT_EQ(ClicksOfTapAt(middle), "first");
    other.sortingOrder = 5;
    EXPECT_EQ(ClicksOfTapAt(middle), "other");

    // The button's own canvas has order 6 and rises above the other's 5, although its parent
    // canvas stays at 0.
    first.Object().Add<Canvas>(6);
    EXPECT_EQ(ClicksOfTapAt(middle), "first");
    // Disabling the outer canvas also takes away the nested one, despite its higher order.
    canvas.SetEnabled(false);
    EXPECT_EQ(ClicksOfTapAt(middle), "other");
    other.SetEnabled(false);
    EXPECT_FALSE(Pointer::IsOverInterface(middle));
}

TEST_F(Touches, ObeyGroupsMasksAndScale)
{
    AddButton(canvas, "behind");
    // The group is smaller than the button inside it, which sticks out on all sides. That matters
    // only once the mask is added.
    CanvasGroup& group = AddRectWith<CanvasGroup>(canvas, "Group", Place::Sized({100, 100}));
    Button& front = AddButton(AddCanvas(group, "Nested"), "front");

    group.alpha = 0;
    // Being invisible does not stop a group from taking touches.
    EXPECT_EQ(ClicksOfTapAt(middle), "front");
    group.interactable = false;
    // A group that is not interactable still blocks: the touch is swallowed and does not reach the
    // button behind. Only blocksTouches lets it through.
    EXPECT_EQ(ClicksOfTapAt(middle), "");
    group.blocksTouches = false;
    EXPECT_EQ(ClicksOfTapAt(middle), "behind");
    group.SetTouchable(true);

    // 60 screen pixels are 120 reference pixels, within the button's half width of 200 but beyond
    // the group's 50. The mask therefore cuts this point off.
    EXPECT_EQ(ClicksOfTapAt(middle + Vec2(60, 0)), "front");
    group.Object().Add<Mask>();
    EXPECT_EQ(ClicksOfTapAt(middle + Vec2(60, 0)), "behind");

    // Squeezed to zero width, the button has no area left to hit.
    front.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_EQ(ClicksOfTapAt(middle), "behind");
}

TEST_F(Touches, ClickOnlyIfAllIsWellAtTheRelease)
{
    CanvasGroup& group = canvas.Object().Add<CanvasGroup>();
    Button& button = AddButton(canvas, "click");
    bool isDown = false;
    button.OnPressedChanged.SubscribeForever([&](bool value) { isDown = value; });

    // Each entry is done between press and release. The button must then report that it is no
    // longer pressed, and the release must not count as a click.
    const std::pair<const char*, std::function<void()>> spoilers[] = {
        {"slid off", [] { MoveFingerTo({10, 10}); }},
        {"locked", [&] { group.interactable = false; }},
        {"hidden", [&] { button.Object().SetActive(false); }},
        {"focus lost", Input::FeedFocusLoss},
    };
    for (const auto& [name, spoil] : spoilers) {
        PressAt(middle);
        EXPECT_TRUE(isDown) << name;
        spoil();
        LiftFinger();
        EXPECT_FALSE(isDown) << name;
        EXPECT_EQ(clicks, "") << name;
        // Undoes what the spoilers changed, so the next round starts with a button that can be
        // pressed.
        group.interactable = true;
        button.Object().SetActive(true);
    }

    PressAt(middle);
    // The button vanishes while the finger is still on it, so the release must not reach the
    // destroyed object.
    button.Object().Destroy();
    RunFrames();
    LiftFinger();
    EXPECT_EQ(clicks, "");
}

TEST_F(Touches, ScrollAListInsteadOfClickingItsRow)
{
    auto& view = AddRectWith<ScrollView>(canvas, "List", Place::Sized({400, 600}));
    view.Object().Add<Mask>();
    auto& column = AddRectWith<LinearLayout>(view, "Rows", Place::Top(0), Flow::Column);
    column.fitsContent = true;
    view.content = column.GetRect();
    for (int row = 0; row < 10; ++row)
        AddButton(column, std::to_string(row));
    RunFrames();
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    // The view shows three rows of 200, which puts row 1 in the middle.
    EXPECT_EQ(ClicksOfTapAt(middle), "1");

    // The first move only starts the drag; the second takes the list along by two rows, and the finger rests.
    clicks.clear();
    PressAt(middle);
    MoveFingerTo(middle + Vec2(0, 20));
    MoveFingerTo(middle + Vec2(0, 220));
    // The pause lets the finger's speed die down. Lifting it straight after the move would fling
    // the list past the expected position.
    RunSeconds(1);
    LiftFinger();
    EXPECT_EQ(clicks, "");
    // 200 screen pixels move the list by 400 reference pixels. Ten rows of 200 in a view of 600
    // leave 1400 to scroll, and 1 is the top.
    EXPECT_NEAR(view.NormalizedPosition().y, 1 - 400.0f / 1400, 0.001f);
    EXPECT_EQ(ClicksOfTapAt(middle), "3");

    PressAt(middle);
    // After the move that starts the drag, 240 screen pixels remain, or 480 reference pixels. With
    // the 400 from before, the list is at 880 of 1400, so the fling has to cover the rest.
    for (float step = 1; step < 6; ++step)
        MoveFingerTo(middle + Vec2(0, 60 * step));
    LiftFinger();
    RunSeconds(3);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.0001f) << "a fling comes to rest at the end";

    view.SetVerticalPosition(1);
    view.vertical = false;
    PressAt(middle);
    MoveFingerTo(middle + Vec2(0, 20));
    MoveFingerTo(middle + Vec2(0, 220));
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(Touches, AreOfferedToToolsOnlyWhereAPlayerCouldMakeThem)
{
    Button& buy = AddButton(canvas, "Buy");
    AddRectWith<Text>(buy, "Price", Place::Fill(), "<color=red>5</color>/9");
    // This text covers the button but is fully transparent, so it must neither be listed nor keep
    // the taps below from the button.
    AddRectWith<Text>(canvas, "Faded", Place::Fill(), "Faded").color.a = 0;
    AddRectWith<Text>(canvas, "Away", Place::Fill().Moved({2000, 0}), "Away");
    EXPECT_THAT(InterfaceView().VisibleTexts(), ElementsAre("5/9"));
    Tap("5/9");
    Tap("Buy");
    // The first tap finds the button through its text without markup, the second through its name,
    // and both press the same button.
    EXPECT_EQ(clicks, "BuyBuy");

    AddButton(AddCanvas(Scenes::Root(), "Popup", 1), "Dimmer", Place::Fill());
    // The dimmer fills the screen on a higher canvas, so a tap could no longer reach the button,
    // and tools must not find it either.
    EXPECT_FALSE(InterfaceView().FindControl("Buy"));
    EXPECT_FALSE(InterfaceView().FindControl("5/9"));
    EXPECT_EQ(InterfaceView().TappableControls().size(), 1u);
}

} // namespace

} // namespace sawline
