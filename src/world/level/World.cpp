/*
 * Puts the components of a level's rules under one root and returns references to them. World owns
 * nothing, so it must not be used after those components are gone.
 */
#include "world/level/World.h"

#include "progression/levels/ProgressTracker.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "world/collectables/CollectableResourcesAnimator.h"
#include "world/expansion/GridUpdater.h"
#include "world/level/GridCreator.h"

namespace sawline {

World BuildWorld(SceneObject& root, const GridCreatorConfig& level)
{
    root.AddChildWith<CollectableResourcesAnimator>("CollectableResourcesAnimator");
    // Created before the list below, since the other three components take it as an argument.
    auto& gridCreator = root.AddChildWith<GridCreator>("GridCreator", level);
    return {
        gridCreator,
        root.AddChildWith<GridUpdater>("GridUpdater", gridCreator),
        root.AddChildWith<ProgressTracker>("ProgressTracker", gridCreator),
        root.AddChildWith<ResourceTypesTracker>("ResourceTypesTracker", gridCreator),
    };
}

} // namespace sawline
