#pragma once

#include "engine/render/Material.h"

namespace sawline {

// The materials of collectables. All of one colour share a material, and so a draw call.
namespace MaterialsPicker {

const std::shared_ptr<Material>& Collectable(Color color);
MaterialList Collectables(std::span<const Color> colors);

// For a collectable whose tile is not known, such as one restored from a save.
const std::shared_ptr<Material>& DefaultCollectable();

} // namespace MaterialsPicker

} // namespace sawline
