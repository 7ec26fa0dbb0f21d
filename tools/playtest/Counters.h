#pragma once

namespace sawline::playtest {

// Throws a Failure if anything that the player owns or carries is negative or not finite.
void CheckCounters();

} // namespace sawline::playtest
