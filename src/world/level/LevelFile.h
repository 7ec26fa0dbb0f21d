#pragma once

#include "world/level/GridCreatorConfig.h"

namespace sawline {

// Which level file each level scene plays.
struct LevelScenes {
    static constexpr auto file = "config/world/LevelScenes.json";

    std::vector<std::string> levels; // by build index - 1

    // Also loads them, so that a broken level stops the start and not somebody's game.
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(LevelScenes, (), (levels))

const std::string& LevelFileName(int buildIndex);

// The level in data/levels/<name>.json. Throws a DataError that names the file, the cell and the rule it breaks.
const GridCreatorConfig& LoadLevel(std::string_view name);

// Reads the form that docs/content.md describes.
void ReadJson(const JsonReader& reader, GridCreatorConfig& result);

} // namespace sawline
