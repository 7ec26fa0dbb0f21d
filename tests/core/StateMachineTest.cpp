/*
 * Drives a state machine frame by frame and compares the order of its entries, exits and updates
 * with an expected string. The three traced states append to one shared string, which Update
 * clears before each step, so a result holds the events of that step alone. Each test begins with
 * A already entered by the fixture.
 */
#include "core/states/StateMachine.h"
#include "core/scenes/PauseManager.h"
#include "core/states/StateContinuous.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

class States : public testing::Test {
protected:
    // Writes "+A" on entry, "A" for an update and "-A" on exit.
    template<char name>
    struct Traced : StateContinuous {
        explicit Traced(std::string& trace)
            : StateContinuous(
                  1, [&trace] { trace += {'+', name}; }, [&trace](float) { trace += name; },
                  [&trace] { trace += {'-', name}; })
        {
        }
    };

    States()
    {
        machine.AddStates(a, b, c);
        machine.EnterState<Traced<'A'>>();
    }

    std::string Update()
    {
        trace.clear();
        machine.Update();
        return trace;
    }

    PauseManager& pause = test::Spawn<PauseManager>();
    std::string trace;
    Traced<'A'> a{trace};
    Traced<'B'> b{trace};
    Traced<'C'> c{trace};
    StateMachine machine{true};
};

TEST_F(States, TakeOneTransitionAFrameByPriority)
{
    bool isHeld = true;
    machine.AddTransition(a, b, [] { return true; });
    machine.AddTransition(a, c, [] { return true; });
    machine.AddTransition(b, c, [] { return true; });
    // While held, this transition outranks the others but leads to the state already active, so A
    // is neither left nor entered again.
    machine.AddAnyTransition(a, [&] { return isHeld; });

    EXPECT_EQ(Update(), "A");
    isHeld = false;
    // B is entered and updated in one frame, and its own true transition to C has to wait for the
    // next.
    EXPECT_EQ(Update(), "-A+BB");
    EXPECT_TRUE(machine.IsStateActive<Traced<'B'>>());
    EXPECT_FALSE(machine.IsStateActive<StateContinuous>());
    EXPECT_FLOAT_EQ(b.progress, Time::Delta());
}

TEST_F(States, ChangeButDoNotUpdateWhilePaused)
{
    machine.AddTransition(a, b, [] { return true; });
    pause.SetPause(true);
    EXPECT_EQ(Update(), "-A+B");
    pause.SetPause(false);
    EXPECT_EQ(Update(), "B");
}

} // namespace
} // namespace sawline
