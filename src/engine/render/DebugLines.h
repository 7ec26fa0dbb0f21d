#pragma once

#include "engine/math/Color.h"

namespace sawline {

class DrawList;

// Thin lines in the world, on top of everything, for developers' eyes.
namespace DebugLines {

// Shows in this frame, and for `duration` seconds more.
void Draw(Vec3 from, Vec3 to, Color color = Color::white, float duration = 0);

// For the renderer.
void Submit(DrawList& list);

} // namespace DebugLines

} // namespace sawline
