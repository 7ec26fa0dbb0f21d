#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"
#include "world/tiles/ResourceTypeID.h"

namespace sawline {

class GridCreator;
class GridObject;

// Counts the resource tiles of each kind. It must be initialised before the grid creator, to see them appear.
class ResourceTypesTracker : public SceneSingleton<ResourceTypesTracker>,
                             public IOrderable,
                             public ILongtermInitializationReceiver {
public:
    using Counter = OrderedMap<ResourceTypeID, int>;

    explicit ResourceTypesTracker(GridCreator& gridCreator);

    void OnInitialize() override;

    // What the layout holds, and what still stands.
    const Counter& ImmutableResourceTypesCounter() const { return immutableResourceTypesCounter; }
    const Counter& MutableResourceTypesCounter() const { return mutableResourceTypesCounter; }
    int GetDestroyedResourcesAmountWith(ResourceTypeID type) const;

    // Once for each resource cell of the layout, also where the tile was saved as gone.
    void UpdateImmutableResourceTypesCounter(ResourceTypeID type) { ++immutableResourceTypesCounter[type]; }

private:
    int Priority() const override { return -10; }
    void CountChange(GridObject& previous, GridObject& current);

    Ref<GridCreator> gridCreator;
    Counter immutableResourceTypesCounter;
    Counter mutableResourceTypesCounter;
};

} // namespace sawline
