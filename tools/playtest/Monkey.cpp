/*
 * Plays random gestures with random rests between them until the time is up. Each turn picks a
 * point, on a control or anywhere, then a kind of gesture and its length. All choices come from
 * the session's own generator, so the order of the draws decides what a seed plays.
 */
#include "playtest/Monkey.h"

#include "engine/canvas/InterfaceView.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "playtest/Gestures.h"

namespace sawline::playtest {
namespace {

constexpr float shareOnControls = 0.75f;
constexpr float longestHold = 2;
constexpr float longestDrag = 0.6f;
constexpr float longestRest = 0.8f;

Vec2 AnyPoint(RandomGenerator& random)
{
    // Drawn one by one, because the order in which arguments are evaluated is not fixed and a seed
    // must give the same point.
    const float x = random.Value();
    const float y = random.Value();
    return Vec2(x, y) * Vec2(Screen::Size() - 1);
}

Vec2 PickPoint(RandomGenerator& random)
{
    const std::vector<InterfaceView::Target> targets = InterfaceView().TappableControls();
    if (targets.empty() || random.Value() > shareOnControls)
        return AnyPoint(random);
    return targets[random.Range(0, static_cast<int>(targets.size()))].point;
}

void MakeGesture(Session& session, float timeLeft)
{
    RandomGenerator& random = session.random;
    const Vec2 point = PickPoint(random);
    const float share = random.Value();
    // Four of the eight outcomes are a single tap, the others one each.
    switch (random.Range(0, 8)) {
    case 0:
        return Hold(session, std::min(share * longestHold, timeLeft));
    case 1:
        // A drag from a point to itself keeps the finger there.
        return Drag(session, point, point, std::min(share * longestHold, timeLeft));
    case 2:
        return Drag(session, point, AnyPoint(random), std::min(share * longestDrag, timeLeft));
    case 3:
        TapAt(session, point);
        return TapAt(session, point);
    default:
        return TapAt(session, point);
    }
}

} // namespace

void PlayLikeAMonkey(Session& session, double seconds)
{
    const double end = Time::UnscaledNow() + seconds;
    const auto timeLeft = [&] { return static_cast<float>(end - Time::UnscaledNow()); };
    while (timeLeft() > 0) {
        MakeGesture(session, timeLeft());
        // Mostly short rests, which catch panels halfway through their animations.
        const float share = session.random.Value();
        // A share of 0.5 rests for 0.2 s. A gesture may overrun the end, and a wait for negative
        // time runs no frame.
        session.Wait(std::min(share * share * longestRest, timeLeft()));
    }
}

} // namespace sawline::playtest
