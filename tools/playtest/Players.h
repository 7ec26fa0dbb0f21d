#pragma once

#include "engine/math/Random.h"

namespace sawline::playtest {

// These prepare the data folder for a game that has not started yet.

// Empties it.
void BecomeNewPlayer();
// Leaves in it a player at the start of that level, with plenty of every currency and a bag full of items.
void BecomeRichPlayer(int level, RandomGenerator& random);

} // namespace sawline::playtest
