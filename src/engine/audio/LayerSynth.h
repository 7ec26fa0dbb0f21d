#pragma once

#include "engine/audio/SoundRecipe.h"

#include <cstdint>

namespace sawline {

// Adds one note of one layer to a mono signal, which grows as needed. The seed picks the noise.
void AddLayer(std::vector<float>& signal, const SoundLayer& layer, float frequency, float noteLength,
              std::uint32_t seed);

} // namespace sawline
