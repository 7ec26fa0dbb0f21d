/*
 * Checks how canvases, safe areas, lists and small animated widgets behave when they are hidden,
 * resized or switched off midway. The tests build small scenes under Scenes::Root() and move time
 * on with RunFrames or RunSeconds, because several of the effects show only after a frame has run.
 */
#include "engine/platform/Screen.h"
#include "support/Frames.h"
#include "ui/kit/Kit.h"
#include "ui/panels/OverlayCanvasController.h"
#include "ui/panels/ScreenPoint.h"
#include "ui/panels/ScrollRectCanvasLink.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/CustomHorizontalGroup.h"
#include "ui/widgets/LoadingTextAnimator.h"
#include "ui/widgets/SimpleAlphaAnimation.h"

#include <gtest/gtest.h>

namespace sawline {
namespace {

using namespace test;

TEST(OverlayCanvases, ReturnToWhatWasWantedWhileTheyWereHidden)
{
    const Layer opened = AddLayer(Scenes::Root(), "Opened", 0, Starts::Hidden);
    const Layer closed = AddLayer(Scenes::Root(), "Closed", 0);
    const Layer dynamic = AddLayer(Scenes::Root(), "Dynamic", 0);
    auto& panel = Spawn<UIPanel>();
    panel.canvasVisibilityController = opened.visibility;
    auto& overlays = Spawn<OverlayCanvasController>();
    overlays.constantOverlayCanvases = {opened.visibility, closed.visibility};
    overlays.dynamicOverlayCanvases = {dynamic.canvas};

    overlays.DisableCanvases();
    // The second call must not record the canvases it finds hidden as the state to restore.
    overlays.DisableCanvases();
    // Both changes are made while everything is hidden: the panel counts as showing though its
    // canvas stays off, and the return applies them. The dynamic canvas, visible at first, is not
    // switched back on.
    panel.TryShow();
    closed.visibility.Disable();
    EXPECT_TRUE(panel.IsShowing());
    EXPECT_FALSE(opened.canvas.IsEnabled());

    overlays.ReturnCanvasesStates();
    EXPECT_TRUE(opened.canvas.IsEnabled());
    EXPECT_FALSE(closed.canvas.IsEnabled());
    EXPECT_FALSE(dynamic.canvas.IsEnabled());
}

TEST(UISafeArea, KeepsClearOfTheNotch)
{
    Screen::Resize({1080, 2400});
    Screen::SetSafeArea({{0, 80}, {1080, 2280}});
    const Rect bounds = AddSafeArea(AddCanvas(Scenes::Root(), "Canvas")).ScreenBounds();
    EXPECT_NEAR(bounds.min.y, 80, 0.01f);
    EXPECT_NEAR(bounds.max.y, 2280, 0.01f);
}

TEST(UISafeArea, FillsAWindowThatWasWideAndIsPortraitAgain)
{
    Screen::Resize({1920, 960});
    Screen::SetSafeArea({{600, 0}, {1320, 960}});
    const RectTransform& area = AddSafeArea(AddCanvas(Scenes::Root(), "Canvas"));

    // The old safe area began at x 600, beyond the new width of 540, so it must not be kept.
    Screen::Resize({540, 960});
    RunFrames(2);
    EXPECT_NEAR(area.ScreenBounds().Size().x, 540, 0.01f);
}

TEST(ScreenPoint, LiesBehindItsElementAndMovesOncePerFrame)
{
    Camera& camera = Spawn<Camera>();
    auto& anchor = AddRectWith<CoinsWalletPoint>(AddCanvas(Scenes::Root(), "Hud"), "Wallet",
                                                 Place::At(Anchor::topRight, {}, {-200, -100}));
    const Vec3 first = anchor.Point();
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(first), Vec3(440, 910, 18)), 0.01f);

    // The point is worked out once per frame: moving the camera by 5 has no effect on it until the
    // next frame runs.
    camera.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(anchor.Point(), first);
    RunFrames();
    EXPECT_NEAR(anchor.Point().x, first.x + 5, 0.001f);
}

TEST(ScrollRectCanvasLink, ReopensTheListAtItsTop)
{
    Canvas& canvas = AddCanvas(Scenes::Root(), "Canvas");
    ScrollView& list = AddScrollView(canvas, "List");
    list.content->SetHeight(5000);
    Spawn<ScrollRectCanvasLink>(list, canvas);
    RunFrames();

    list.SetVerticalPosition(0.25f);
    canvas.SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(list.IsEnabled());
    // Hiding keeps the position at 0.25; showing the canvas again resets it to 1, the top.
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0.25f);
    canvas.SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(list.IsEnabled());
    EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST(CustomHorizontalGroup, CentresItsActiveChildren)
{
    SceneObject& row = Spawn<CustomHorizontalGroup>(100.0f).Object();
    for (int child = 0; child < 4; ++child)
        row.AddChild("Child").SetActive(child != 1);
    RunFrames();
    // Child 1 is inactive, which leaves three at a spacing of 100: -100, 0 and 100. Counting it
    // would spread the row from -150 to 150.
    EXPECT_EQ(row.Child(0).GetTransform().LocalPosition().x, -100);
    EXPECT_EQ(row.Child(3).GetTransform().LocalPosition().x, 100);
}

TEST(LoadingTextAnimator, GoesOnWhereItLeftOff)
{
    Text& caption = AddLabel(Scenes::Root(), "");
    Instantiate([&] { caption.Object().Add<LoadingTextAnimator>().animatedTextField = caption; });
    RunSeconds(1.25);
    EXPECT_EQ(caption.text, "LOADING..");
    caption.Object().SetActive(false);
    // Switching on again advances the text at once from two dots to three instead of starting
    // over; the next step wraps to none.
    caption.Object().SetActive(true);
    EXPECT_EQ(caption.text, "LOADING...");
    RunSeconds(0.6);
    EXPECT_EQ(caption.text, "LOADING");
}

TEST(SimpleAlphaAnimation, DoesNotFadeAwayWhenHiddenInMidBlink)
{
    UIImage& icon = AddIcon(Scenes::Root(), "star");
    Instantiate([&] { icon.Object().Add<SimpleAlphaAnimation>().icon = icon; });
    RunSeconds(1.4);
    EXPECT_NEAR(icon.color.a, 0.5f, 0.05f);
    icon.Object().SetActive(false);
    icon.Object().SetActive(true);
    // Hidden at half alpha, the icon must return to exactly 1, so the blink may not take 0.5 as
    // its new full value.
    RunSeconds(2);
    EXPECT_EQ(icon.color.a, 1);
}

} // namespace

} // namespace sawline
