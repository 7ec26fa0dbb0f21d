#pragma once

#include "engine/canvas/text/WorldText.h"

namespace sawline {

namespace Helpers {

inline constexpr int sortingOrderDefault = 5000;

// A label that lies flat on the ground, to be read from above. The format holds its size and its alignment.
WorldText& CreateWorldText(std::string text, SceneObject& parent, Vec3 localPosition, const TextFormat& format,
                           Color color = Color::white, int sortingOrder = sortingOrderDefault);

// Presses, releases and clicks the object's controls, at the point where the main camera sees the object.
void SimulateClick(SceneObject& receiver);

} // namespace Helpers

} // namespace sawline
