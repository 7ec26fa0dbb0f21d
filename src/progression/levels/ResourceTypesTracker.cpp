/*
 * Keeps a tally of standing tiles per kind by following grid changes, and sets it against the
 * layout's tally to tell how many are gone.
 */
#include "progression/levels/ResourceTypesTracker.h"

#include "world/level/GridCreator.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

ResourceTypesTracker::ResourceTypesTracker(GridCreator& gridCreator) : gridCreator(gridCreator) {}

void ResourceTypesTracker::OnInitialize()
{
    gridCreator->Grid().OnGridObjectChanged.Subscribe(*this, &ResourceTypesTracker::CountChange);
}

int ResourceTypesTracker::GetDestroyedResourcesAmountWith(ResourceTypeID type) const
{
    // A kind without an entry counts as 0. With 10 in the layout and 7 standing, the result is 3.
    const auto countIn = [&](const Counter& counter) {
        const int* count = counter.Find(type);
        return count ? *count : 0;
    };
    return countIn(immutableResourceTypesCounter) - countIn(mutableResourceTypesCounter);
}

void ResourceTypesTracker::CountChange(GridObject& previous, GridObject& current)
{
    // Both checks can apply to one change: replacing a tile by another of its kind takes one off
    // and adds it back.
    if (const ResourceTile* tile = As<ResourceTile>(&previous))
        --mutableResourceTypesCounter[tile->ResourceType()];
    if (const ResourceTile* tile = As<ResourceTile>(&current))
        ++mutableResourceTypesCounter[tile->ResourceType()];
}

} // namespace sawline
