#pragma once

#include "world/level/GridCreatorConfig.h"
#include "world/track/LoopTracer.h"

namespace sawline {

class DurabilityDistributionMap;
struct ResourceTileBlueprint;

// A level's layouts put together cell by cell, before anything is built.
class FieldPlan {
public:
    // A resource tile or a composite entity: exactly one of the blueprints is set.
    struct Mineable {
        Vec2Int cell;
        Vec3 direction;
        int levelIndex;
        const ResourceTileBlueprint* resource;
        const CompositeEntityBlueprint* composite;

        std::vector<Vec2Int> Cells() const;
    };

    // Where a tile id has several blueprints the seed picks one, so a cell looks the same after a restart.
    // Throws a BrokenRule when the layouts do not fit together. The configuration must outlive the plan.
    explicit FieldPlan(const GridCreatorConfig& config, int seed = 0);

    // The field without what the map marks as gone.
    CellMap<Ground> Terrain(const DurabilityDistributionMap& durability) const;

    std::vector<Mineable> mineables;
    std::vector<Vec2Int> water;

private:
    void CheckComposites(const GridCreatorConfig& config) const;

    Vec2Int size;
};

} // namespace sawline
