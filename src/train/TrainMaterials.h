#pragma once

#include "engine/math/Color.h"

namespace sawline {

class Material;

// The train's paint, which can glow, shimmer and heat up. All parts of one tint share a material.
const std::shared_ptr<Material>& TrainMaterial(Color tint = Color::white);

} // namespace sawline
