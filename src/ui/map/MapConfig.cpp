#include "ui/map/MapConfig.h"

#include "progression/levels/LevelNamesProvider.h"

namespace sawline {

void MapConfig::Validate() const
{
    Require(stages.size() == LevelNamesProvider::LevelNames.size(), "stages", "needs one for every level of a loop");
    Require(unclampedStagesPerSide > 0, "unclampedStagesPerSide", "must be above 0");
    for (size_t index = 0; index < stages.size(); ++index)
        Require(stages[index].isRightDirection == (index % 2 == 0), "stages",
                "must point right and left in turn, as the roads are drawn");
}

} // namespace sawline
