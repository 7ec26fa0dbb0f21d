#pragma once

#include "engine/assets/Image.h"
#include "engine/math/Vector.h"

#include <string_view>

namespace sawline::test {

// A finger, fed through the real input. Each call runs the frames that the game needs to see it.
void PressAt(Vec2 point);
void MoveFingerTo(Vec2 point);
void LiftFinger();
void TapAt(Vec2 point);

// Taps the control with that object name or visible text. Throws if a player could not.
void Tap(std::string_view nameOrText);

// Draws a frame and writes it to pictures/<name>.png in the build folder. There has to be a window.
Image TakePicture(std::string_view name);

} // namespace sawline::test
