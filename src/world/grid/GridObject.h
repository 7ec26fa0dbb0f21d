#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace sawline {

class GridGeneric;
class IDamageable;

// Names each class of grid object, which spares the per-frame code every dynamic_cast.
enum class CellKind { Empty, Environment, Resource, CompositeEntity, Track };
inline constexpr size_t cellKindsCount = 5;

// What stands in one cell of the grid. Its class is the cell's state; GridGeneric::Place makes one.
class GridObject : public std::enable_shared_from_this<GridObject> {
public:
    GridObject(const GridObject&) = delete;
    GridObject& operator=(const GridObject&) = delete;
    virtual ~GridObject() = default;

    // Null for what weapons cannot hit.
    virtual IDamageable* AsDamageable() { return nullptr; }

    GridGeneric& grid;
    const Vec2Int coords;
    const CellKind kind;

protected:
    GridObject(GridGeneric& grid, Vec2Int coords, CellKind kind) : grid(grid), coords(coords), kind(kind) {}
};

// The object as a T, or null when it is missing or of another class.
template<class T>
T* As(GridObject* object)
{
    return object && object->kind == T::cellKind ? static_cast<T*>(object) : nullptr;
}

// An object dies when its cell is overwritten, unless somebody shares it.
template<std::derived_from<GridObject> T>
std::shared_ptr<T> Share(T& object)
{
    return std::static_pointer_cast<T>(object.shared_from_this());
}

// Free ground.
class EmptyTile final : public GridObject {
public:
    static constexpr CellKind cellKind = CellKind::Empty;

    EmptyTile(GridGeneric& grid, Vec2Int coords) : GridObject(grid, coords, cellKind) {}
};

// Water: never mined and never crossed by the track.
class EnvironmentTile final : public GridObject {
public:
    static constexpr CellKind cellKind = CellKind::Environment;

    EnvironmentTile(GridGeneric& grid, Vec2Int coords) : GridObject(grid, coords, cellKind) {}
};

} // namespace sawline
