#pragma once

#include "engine/showcase/ShowcaseWorld.h"

namespace sawline::test {

// Everything that a canvas can draw, around the edges of the showcase's island, and text and a sprite in it.
void BuildShowcaseInterface(SceneObject& parent, const ShowcaseWorld& world);

} // namespace sawline::test
