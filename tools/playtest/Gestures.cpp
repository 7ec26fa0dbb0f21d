/*
 * Turns gestures into input events, each followed by a frame in which the game can see it. Press
 * and Release are the base of the tap and the drag, and Hold is a drag that stays in place.
 */
#include "playtest/Gestures.h"

#include "engine/platform/Input.h"
#include "playtest/Interface.h"

namespace sawline::playtest {

void Press(Session& session, Vec2 point)
{
    // The pointer moves first, so that the button goes down at the new place.
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(MouseButton::Left, true);
    session.Frame();
}

void Release(Session& session)
{
    Input::FeedMouseButton(MouseButton::Left, false);
    session.Frame();
}

void TapAt(Session& session, Vec2 point)
{
    Press(session, point);
    Release(session);
}

void Drag(Session& session, Vec2 from, Vec2 to, double seconds)
{
    Press(session, from);
    // The press has taken the first of the frames.
    const int64_t moves = std::max<int64_t>(1, session.FramesIn(seconds) - 1);
    // With 30 frames there are 29 moves, and the last, at 29/29, lands exactly on `to`. Even a
    // drag of 0 seconds makes one move. The release takes one more frame.
    for (int64_t move = 1; move <= moves; ++move) {
        Input::FeedMouseMove(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
        session.Frame();
    }
    Release(session);
}

void Hold(Session& session, double seconds)
{
    const Vec2 point = PointOnWorld();
    Drag(session, point, point, seconds);
}

void PressKey(Session& session, std::string_view key)
{
    // Down and up in the same frame could pass as no press at all.
    for (const bool isDown : {true, false}) {
        Input::FeedKey(key, isDown);
        session.Frame();
    }
}

void Type(Session& session, std::string_view text)
{
    Input::FeedText(text);
    session.Frame();
}

} // namespace sawline::playtest
