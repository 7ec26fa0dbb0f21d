#pragma once

#include "playtest/Session.h"

namespace sawline::playtest {

// Taps, holds and drags at random for that long, mostly on visible controls.
void PlayLikeAMonkey(Session& session, double seconds);

} // namespace sawline::playtest
