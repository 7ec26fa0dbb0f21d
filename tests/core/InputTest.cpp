/*
 * Feeds mouse events and frame times to the services and checks what they report. Touch flags are
 * read after each simulated press, swipes through the service's event and from the collector
 * directly, and the frame bands after frames of chosen lengths.
 */
#include "core/framerate/FpsProfilingService.h"
#include "core/input/InputService.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using testing::ElementsAre;

// The pointer moves before the button changes, so the press counts at the new point, and the frame
// run afterwards lets the services see it.
void Press(Vec2 point, bool isDown)
{
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(MouseButton::Left, isDown);
    test::RunFrames();
}

TEST(InputService, OnlyAFingerOnTheWorldDrives)
{
    Canvas& canvas = AddCanvas(Scenes::Root(), "Hud");
    AddRectWith<UIImage>(canvas, "Bar", Place::Bottom(300)).takesTouches = true;
    InputService& input = test::Spawn<InputService>();
    const auto flags = [&] {
        return std::array{input.HasInitialTouch(), input.IsReceivingInput(), input.IsPointerOverUI()};
    };
    const Vec2 world{200, 600};
    const Vec2 bar{200, 20};

    Press(world, true);
    EXPECT_THAT(flags(), ElementsAre(true, true, false));
    test::RunFrames();
    // The initial touch lasts a single frame, while input goes on for as long as the finger is
    // down.
    EXPECT_THAT(flags(), ElementsAre(false, true, false));
    Press(world, false);
    // With no finger down the pointer counts as over the interface, even at a point in the world.
    EXPECT_THAT(flags(), ElementsAre(false, false, true));

    Press(bar, true);
    EXPECT_THAT(flags(), ElementsAre(false, false, true));
    Press(bar, false);

    input.DisableInput();
    Press(world, true);
    // Disabling stops the input but not the report of a first touch.
    EXPECT_THAT(flags(), ElementsAre(true, false, false));
}

TEST(InputService, ReportsASwipeOnce)
{
    std::vector<std::pair<SwipeDirection, int>> swipes;
    test::Spawn<InputService>().OnSwiped.SubscribeForever(
        [&](SwipeDirection direction, int count) { swipes.emplace_back(direction, count); });
    Press({500, 100}, true);
    // The move is 480 to the left and 50 up, so the longer axis decides. The wait that follows
    // would reveal a second report.
    Press({20, 150}, false);
    test::RunSeconds(3);
    EXPECT_THAT(swipes, ElementsAre(std::pair(SwipeDirection::Left, 1)));
}

TEST(Swipes, CountByDirectionFromTheThresholdOn)
{
    SwipesCollector collector(100);
    const std::vector<Touch> down(5);
    // Each touch starts at zero. The first is exactly at the threshold and counts as Top, the
    // second stays below it on both axes, the third is a tie that goes to the vertical, and the
    // last two follow their longer axis to Right and Top.
    const std::vector<Touch> moved{{.position = {0, 100}},
                                   {.position = {99, -99}},
                                   {.position = {-150, -150}},
                                   {.position = {120, 110}},
                                   {.position = {10, 300}}};
    // The empty last update lifts the fingers.
    for (const auto& touches : {down, moved, {}})
        collector.UpdateSwipeStates(touches);

    using enum SwipeDirection;
    EXPECT_EQ(collector.TakeCounts(), (SwipesCollector::Counts{{Top, 2}, {Bottom, 1}, {Right, 1}}));
}

TEST(FrameBands, EachFrameCountsInOneBand)
{
    test::Spawn<FpsProfilingService>();
    for (double seconds : {0.75, 0.5, 0.04, 0.02})
        test::RunFrames(1, seconds);

    std::vector<float> totals;
    for (const auto& band : FpsProfilingService::bands)
        totals.push_back(band.Get());
    // A frame adds its length in seconds to its band and not a count of one.
    EXPECT_THAT(totals, ElementsAre(0.75f, 0.5f, 0, 0.04f, 0, 0, 0.02f));
}

} // namespace
} // namespace sawline
