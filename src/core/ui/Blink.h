#pragma once

#include "engine/scene/Routine.h"

namespace sawline {

// For ever: pauses, fades the strength that it shows from 1 to 0.5, and fades it back.
Routine Blink(float pause, float fadeDuration, std::function<void(float strength)> show);

} // namespace sawline
