#pragma once

#include <array>
#include <string>
#include <string_view>

// The names of the levels. Index k belongs to the scene k + 1, and the list is one loop of the game.
namespace sawline::LevelNamesProvider {

inline constexpr std::array<std::string_view, 15> LevelNames{
    "Meadow",        "Desert",           "North Land",   "Beach",        "Magic Forest",
    "Bamboo Forest", "Volcanic Plateau", "Wheat Fields", "Coral Beach",  "Canyon",
    "Aztec Jungle",  "Autumn Forest",    "Tundra",       "Magic Valley", "Swamp"};

std::string GetLevelName(int index);
// The level's name in the analytics, such as "03_north_land". An index outside the list is logged and gives "".
std::string GetLevelId(int index);

std::string ConvertToSnakeCase(std::string_view input);

} // namespace sawline::LevelNamesProvider
