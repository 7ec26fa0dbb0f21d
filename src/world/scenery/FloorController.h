#pragma once

#include "engine/scene/Component.h"
#include "world/scenery/CellMask.h"
#include "world/scenery/InsideNearness.h"

namespace sawline {

class GridCreator;
class GridGeneric;
class GridObject;
class MeshRenderer;

// Tells the floor's material which cells lie inside the loop, how near to them each point lies, and on which cells a
// tile stands. The inside only grows.
class FloorController : public Component {
public:
    Ref<GridCreator> gridCreator;
    Ref<MeshRenderer> platformRenderer;

    bool IsPainted(Vec2Int cell) const { return innerArea && innerArea->IsSet(cell); }

private:
    void OnFirstFrame() override { Setup(); }

    void Setup();
    void GenerateDirtMask();
    void UpdateDirtMask(GridObject& previous, GridObject& current);
    void PaintInnerArea(Vec2Int start);

    const GridGeneric* grid = nullptr;
    std::optional<CellMask> innerArea;
    std::optional<CellMask> occupiedCells;
    std::optional<InsideNearness> nearness;
    std::vector<Vec2Int> tilesCoordsQueue;
};

} // namespace sawline
