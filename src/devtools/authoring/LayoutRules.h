#pragma once

#include <string>
#include <vector>

namespace sawline {

struct GridCreatorConfig;

// The rules under which the loop reaches every tile and the buildings always find a place (see docs/content.md).
// Gives one line for each rule that the level breaks.
std::vector<std::string> FindBrokenLayoutRules(const GridCreatorConfig& level, int longestBuilding = 3);

} // namespace sawline
