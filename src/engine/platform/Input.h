#pragma once

#include "engine/math/Vector.h"

#include <span>
#include <string>
#include <string_view>

namespace sawline {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen. Positions are pixels with y up.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };

// What the player is doing in this frame. The left mouse button is finger 0. A touch is listed as Began for one
// frame and as Ended for one frame, also when press and release fell between the same two frames.
namespace Input {

std::span<const Touch> Touches();

Vec2 MousePosition();
float WheelDelta();
bool IsMouseButtonHeld(MouseButton button);
bool WasMouseButtonPressed(MouseButton button);
bool WasMouseButtonReleased(MouseButton button);

// Keys go by the names on them: "Tab", "Return", "Backspace", "F1", "A".
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
const std::string& TypedText();

// For the window, or whatever stands in for it. What is fed in shows from the next BeginFrame.
void FeedMouseMove(Vec2 position);
void FeedMouseButton(MouseButton button, bool isDown);
void FeedWheel(float delta);
void FeedKey(std::string_view key, bool isDown);
void FeedText(std::string_view text);
void FeedFocusLoss(); // cancels the touch and lets go of all keys and buttons
void BeginFrame();

} // namespace Input

} // namespace sawline
