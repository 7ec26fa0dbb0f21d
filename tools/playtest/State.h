#pragma once

#include "engine/assets/JsonValue.h"

namespace sawline::playtest {

// What a script can know of the game, as one object. A member whose owner is not in the scene is null.
JsonValue ReadState();

// Throws a Failure unless the member compares so (==, !=, <, <=, >, >=) with the value, which is JSON.
void CheckState(std::string_view member, std::string_view comparison, std::string_view value);

} // namespace sawline::playtest
