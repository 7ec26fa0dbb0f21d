#pragma once

#include "engine/render/Texture.h"

namespace sawline {

// Smooth noise that tiles, for the floor and the water: broad in red, finer in green, finest in blue.
const std::shared_ptr<const Texture>& NoiseTexture();

} // namespace sawline
