/*
 * Plays the game with one simulated finger, turn by turn. Play repeats Act until the goal or the
 * deadline; Act asks the interface rules when a look is due, and otherwise the driving rules as
 * long as nothing covers the world. The rules act back through HoldWorld, LetGo, TapAt and TryTap,
 * which share isHolding and let frames pass in the session, so that the clock moves on.
 */
#include "playtest/Bot.h"

#include "engine/canvas/InterfaceView.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Time.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"

namespace sawline::playtest {
namespace {

// A brisk player's pace, in seconds.
constexpr float lookInterval = 0.3f;
constexpr float shortestPause = 0.15f;
constexpr float longestPause = 0.3f;

} // namespace

bool Bot::Play(double seconds, const std::function<bool()>& isGoalReached)
{
    const double end = Time::UnscaledNow() + seconds;
    while (!isGoalReached() && Time::UnscaledNow() < end)
        Act();
    // Whatever plays next must not start with the finger down. The goal is tested again
    // afterwards, as it may be reached during this pause.
    LetGo();
    return isGoalReached();
}

void Bot::Act()
{
    const auto acts = [&](AutoplayRule rule) { return rule(*this); };
    if (Time::UnscaledNow() >= nextLookTime) {
        // The start is set one frame back, so that SecondsCovered is already above 0 at the first
        // look.
        if (Pointer::IsOverInterface(PointOnWorld()))
            coveredSince = coveredSince.value_or(Time::UnscaledNow() - Time::UnscaledDelta());
        else
            coveredSince.reset();
        // nextLookTime stays as it is once a rule has acted, so the next turn looks again at once.
        if (std::ranges::any_of(InterfaceRules(), acts))
            return;
        nextLookTime = Time::UnscaledNow() + lookInterval;
    }
    // A turn in which no rule acts still has to pass a frame, or the time would stand still and
    // Play would not end.
    if (coveredSince || !std::ranges::any_of(DrivingRules(), acts))
        session.Frame();
}

double Bot::SecondsCovered() const
{
    return coveredSince ? Time::UnscaledNow() - *coveredSince : 0;
}

void Bot::HoldWorld()
{
    if (std::exchange(isHolding, true))
        session.Frame();
    else
        Press(session, PointOnWorld());
}

void Bot::LetGo()
{
    if (!std::exchange(isHolding, false))
        return;
    Release(session);
    session.Wait(session.random.Range(shortestPause, longestPause));
}

void Bot::TapAt(Vec2 point)
{
    LetGo();
    playtest::TapAt(session, point);
    session.Wait(session.random.Range(shortestPause, longestPause));
}

bool Bot::TryTap(std::string_view nameOrText, const std::function<bool(Control&)>& isWorthIt)
{
    const std::optional<InterfaceView::Target> target = InterfaceView().FindControl(nameOrText);
    if (!target || (isWorthIt && !isWorthIt(*target->control)))
        return false;
    // With the finger on the world the control may be gone by the time it gets there, so it looks again first.
    isHolding ? LetGo() : TapAt(target->point);
    return true;
}

} // namespace sawline::playtest
