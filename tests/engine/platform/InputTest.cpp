/*
 * Checks how mouse events fed between frames turn into touch phases. NextPhase begins a frame and
 * reports the first touch, so every call to it uses up one frame.
 */
#include "engine/platform/Input.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

std::optional<TouchPhase> NextPhase()
{
    Input::BeginFrame();
    return Input::Touches().empty() ? std::nullopt : std::optional(Input::Touches().front().phase);
}

TEST(Input, ATapBetweenTwoFramesStillBeginsAndEnds)
{
    Input::FeedMouseButton(MouseButton::Left, true);
    Input::FeedMouseButton(MouseButton::Left, false);
    // Press and release came before the same frame, yet are spread over two so that neither phase
    // is lost.
    EXPECT_EQ(NextPhase(), TouchPhase::Began);
    EXPECT_EQ(NextPhase(), TouchPhase::Ended);
    EXPECT_EQ(NextPhase(), std::nullopt);
}

TEST(Input, LosingFocusCancelsTheTouchAndItsLateReleaseIsIgnored)
{
    Input::FeedMouseButton(MouseButton::Left, true);
    EXPECT_EQ(NextPhase(), TouchPhase::Began);
    EXPECT_EQ(NextPhase(), TouchPhase::Stationary);
    Input::FeedMouseMove({5, 5});
    EXPECT_EQ(NextPhase(), TouchPhase::Moved);
    Input::FeedFocusLoss();
    // The touch is already canceled here, so this release must not add an Ended phase.
    Input::FeedMouseButton(MouseButton::Left, false);
    EXPECT_EQ(NextPhase(), TouchPhase::Canceled);
    EXPECT_EQ(NextPhase(), std::nullopt);
}

} // namespace
} // namespace sawline::test
