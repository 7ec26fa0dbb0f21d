/*
 * Lets coroutines run on the component Runner through frames that the tests advance by hand, and
 * counts their steps to pin when they start, wait and end. Starting a routine runs it at once up
 * to its first wait, so a counting one stands at 1 before any frame has passed. The last test
 * feeds frame lengths straight to the game clock.
 */
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

struct Runner : Component {
    RoutineSlot slot;
    int steps = 0;

    Routine Count(int& counter)
    {
        for (;; co_await NextFrame())
            ++counter;
    }
    Routine RestartItself()
    {
        co_await NextFrame();
        // The routine that is replaced here is still running: it goes on to its next co_await and
        // is not resumed from there.
        slot.Restart(*this, Count(steps));
        co_await NextFrame();
        ADD_FAILURE() << "A stopped routine went on";
    }
    Routine Wait(float seconds)
    {
        if (seconds > 0)
            co_await Seconds(seconds);
        if (seconds < 0)
            throw std::runtime_error("negative wait");
    }
    // The waits are taken by value, as the list that a caller writes in braces is gone after the
    // first suspension.
    Routine WaitInTurn(std::vector<float> waits)
    {
        for (float seconds : waits) {
            co_await Wait(seconds);
            ++steps;
        }
    }
    Routine Follow(RoutineHandle other)
    {
        co_await other;
        steps = 100;
    }
    // Destroys both objects at its second step, then counts on.
    Routine DestroyInTheMiddle(Ref<Runner> other, int& counter, bool& isStillThere)
    {
        for (;; co_await NextFrame()) {
            if (++counter == 2) {
                other->Object().Destroy();
                Object().Destroy();
                isStillThere = other && Object().IsActiveInHierarchy();
                ++counter;
            }
        }
    }
};

TEST(Routine, EndsWithDeactivationWhileATaskLastsUntilDestruction)
{
    Runner& runner = Spawn<Runner>();
    int routineSteps = 0;
    int taskSteps = 0;
    runner.StartRoutine(runner.Count(routineSteps));
    RoutineHandle task = runner.StartTask(runner.Count(taskSteps));
    RunFrames(2);
    runner.Object().SetActive(false);
    RunFrames(2);
    runner.Object().SetActive(true);
    runner.Object().Destroy();
    RunFrames(3);

    // One step at the start and two frames make 3, and activating the object again revives
    // nothing. The task also steps in the two inactive frames and in the frame at whose end the
    // object goes: 1 + 2 + 2 + 1 = 6.
    EXPECT_EQ(routineSteps, 3);
    EXPECT_EQ(taskSteps, 6);
    EXPECT_FALSE(task.IsRunning());
    task.Stop();
}

// Destruction waits for the end of the frame: the routine finishes its step, the other object's routine still takes
// the step of this frame, and neither runs again.
TEST(Routine, ThatDestroysItsOwnerEndsWithTheFrameAndTakesOthersAlong)
{
    Runner& destroyer = Spawn<Runner>();
    const Ref<Runner> other = Spawn<Runner>();
    int destroyerSteps = 0;
    int otherSteps = 0;
    bool isStillThere = false;
    const RoutineHandle destroying =
        destroyer.StartTask(destroyer.DestroyInTheMiddle(other, destroyerSteps, isStillThere));
    const RoutineHandle counting = other->StartRoutine(other->Count(otherSteps));
    RunFrames(3);

    EXPECT_EQ(destroyerSteps, 3);
    EXPECT_EQ(otherSteps, 2);
    EXPECT_TRUE(isStillThere);
    EXPECT_FALSE(other);
    EXPECT_FALSE(destroying.IsRunning());
    EXPECT_FALSE(counting.IsRunning());
}

TEST(Routine, MayReplaceItselfInItsSlot)
{
    Runner& runner = Spawn<Runner>();
    runner.slot.Restart(runner, runner.RestartItself());
    RunFrames(3);
    EXPECT_EQ(runner.steps, 3);
    EXPECT_TRUE(runner.slot.IsRunning());
}

TEST(Routine, NestedOnesLoseNoFrameAndPassTheirExceptionUp)
{
    Runner& runner = Spawn<Runner>();
    const RoutineHandle outer = runner.StartRoutine(runner.WaitInTurn({0, 0.15f, 0, -1, 0}));
    Runner& follower = Spawn<Runner>();
    follower.StartRoutine(follower.Follow(outer));
    RunFrames(1, 0.1);
    EXPECT_EQ(runner.steps, 1);
    EXPECT_EQ(follower.steps, 0);

    ExpectException("negative wait");
    RunFrames(1, 0.1);
    // At 0.2 seconds the wait of 0.15 is over and steps becomes 2, the wait of 0 makes it 3 within
    // the same frame, and -1 throws before the last entry. The follower goes on in that frame too.
    EXPECT_EQ(runner.steps, 3);
    EXPECT_EQ(follower.steps, 100);
}

TEST(Time, GameTimeIsCappedAndSkipsTheBackground)
{
    Time::BeginFrame(3);
    Time::PassInBackground(60);
    // The game clock takes only 0.1 of the frame's 3 seconds. The 60 in the background reach the
    // unscaled clock alone: 3 + 60 = 63.
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 3);
    EXPECT_DOUBLE_EQ(Time::UnscaledNow(), 63);
    Time::BeginFrame(0);
    EXPECT_GT(Time::Delta(), 0);
}

} // namespace
} // namespace sawline::test
