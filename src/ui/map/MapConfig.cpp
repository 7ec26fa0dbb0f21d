/*
 * Rejects a configuration whose islands do not match the levels in number, or whose perSide would
 * break Map's division.
 */
#include "ui/map/MapConfig.h"

#include "progression/levels/LevelNamesProvider.h"

namespace sawline {

void MapConfig::Validate() const
{
    Require(stages.size() == LevelNamesProvider::LevelNames.size(), "stages", "needs one for every level of a loop");
    Require(unclampedStagesPerSide > 0, "unclampedStagesPerSide", "must be above 0");
}

} // namespace sawline
