#pragma once

#include "engine/scene/Routine.h"

namespace sawline {

class ParticleSystem;

// Switches an effect of the interface on, plays it, and switches it off when its duration is over. Playing it again in
// the same slot postpones that.
void PlayOneShot(ParticleSystem& particles, RoutineSlot& slot);

} // namespace sawline
