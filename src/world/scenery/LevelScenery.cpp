/*
 * Maps a scenery's name to its JSON file and hands out the shared asset.
 */
#include "world/scenery/LevelScenery.h"

#include "engine/assets/Assets.h"

#include <fmt/core.h>

namespace sawline {

const LevelScenery& LevelScenery::Load(std::string_view name)
{
    return Assets::Shared<LevelScenery>(fmt::format("config/scenery/{}.json", name));
}

} // namespace sawline
