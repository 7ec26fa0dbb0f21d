#pragma once

#include "core/pools/MakePooled.h"
#include "engine/scene/Event.h"
#include "world/grid/CellMap.h"
#include "world/grid/CellRange.h"
#include "world/grid/GridObject.h"

#include <array>

namespace sawline {

// The field of a level. Every cell always holds exactly one object, an EmptyTile to begin with.
class GridGeneric {
public:
    static constexpr float gridHeight = 0;

    GridGeneric(int width, int height);
    GridGeneric(const GridGeneric&) = delete;
    GridGeneric& operator=(const GridGeneric&) = delete;

    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    Vec2Int Size() const { return gridArray.Size(); }
    bool IsInsideGrid(Vec2Int coords) const { return gridArray.Contains(coords); }

    // Between cells and the world: a cell's corner, its centre, and the cell under a point.
    static Vec3 GetWorldPosition(Vec2Int coords) { return Vec3(coords.x, gridHeight, coords.y); }
    static Vec3 GetWorldPositionCentered(Vec2Int coords) { return GetWorldPosition(coords) + Vec3(0.5f, 0, 0.5f); }
    static Vec2Int GetXY(Vec3 worldPosition) { return {FloorToInt(worldPosition.x), FloorToInt(worldPosition.z)}; }

    // Null outside the grid. Whoever keeps an object across a change of the grid must Share it.
    GridObject* GetGridObject(Vec2Int coords) const { return IsInsideGrid(coords) ? gridArray[coords].get() : nullptr; }
    GridObject* GetGridObject(Vec3 worldPosition) const { return GetGridObject(GetXY(worldPosition)); }

    // The cell's object if it is a T.
    template<class T>
    T* Find(Vec2Int coords) const
    {
        return As<T>(GetGridObject(coords));
    }

    // Calls the visitor for each T around the cell: the corners first, if asked for, and then the edges.
    template<class T>
    void VisitNeighborsOfType(Vec2Int coords, bool useDiagonalSearch, const auto& visitor) const
    {
        const auto visitAt = [&](const auto& offsets) {
            for (Vec2Int offset : offsets)
                if (T* neighbor = Find<T>(coords + offset))
                    visitor(*neighbor);
        };
        if (useDiagonalSearch)
            visitAt(cornerNeighbors);
        visitAt(edgeNeighbors);
    }

    // The number of cells that hold a T.
    template<class T>
    int GetUniqueEntrieCount() const
    {
        return uniqueEntries[static_cast<size_t>(T::cellKind)];
    }

    // Builds a T and only then puts it into the cell, so that listeners see it whole.
    template<class T, class... Args>
    std::shared_ptr<T> Place(Vec2Int coords, Args&&... args)
    {
        std::shared_ptr<T> object = MakePooled<T>(*this, coords, std::forward<Args>(args)...);
        SetGridObject(object);
        return object;
    }

    // Puts the object into its own cell. One that lies outside the grid is ignored.
    void SetGridObject(std::shared_ptr<GridObject> value);

    // Tells the listeners that the cell's object has changed in place.
    void SendUpdateNotification(Vec2Int coords) const { OnGridObjectUpdated.Raise(GetGridObject(coords)); }

    Event<GridObject&, GridObject&> OnGridObjectChanged; // the object that left and the one that came
    Event<GridObject*> OnGridObjectUpdated;

private:
    CellMap<std::shared_ptr<GridObject>> gridArray;
    std::array<int, cellKindsCount> uniqueEntries{};
};

} // namespace sawline
