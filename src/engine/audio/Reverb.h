#pragma once

#include "engine/audio/Samples.h"

namespace sawline {

// Mixes in the sound of a soft room whose echoes take `decayTime` seconds to die. The samples keep their length.
void AddReverb(Samples& samples, float amount, float decayTime);

} // namespace sawline
