#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Color.h"
#include "engine/math/OrderedMap.h"
#include "world/tiles/TileAnimationType.h"

#include <string>
#include <vector>

namespace sawline {

// What a tile id of a level stands for. The class says what kind of cell it makes.
struct DefaultTileBlueprint {
    virtual ~DefaultTileBlueprint() = default;

    size_t TileHash() const { return std::hash<std::string>()(name); }

    std::string name;
};

// Water.
struct EnvironmentTileBlueprint : DefaultTileBlueprint {};

// Rails drawn into a layout. They leave free ground, since the loop is traced afresh at every start.
struct TrackNodeBlueprint : DefaultTileBlueprint {};

// One mineable thing that covers several cells.
struct CompositeEntityBlueprint : DefaultTileBlueprint {
    std::string visual; // the model, with a node per damage stage, round the middle of the origin cell
    OrderedMap<std::string, Color> palette; // replaces colours of the model
    std::vector<Color> collectablesMaterials{Color::white};
    std::string layout;               // a file of {"Items": [...]} that stands in for localCoords
    std::vector<Vec2Int> localCoords; // its cells around its origin, with +y as its forward

    // The cells that it covers; none unless it faces along an axis.
    std::vector<Vec2Int> CellsAt(Vec2Int origin, Vec3 forward) const;
};
BOOST_DESCRIBE_STRUCT(CompositeEntityBlueprint, (), (visual, palette, collectablesMaterials, layout, localCoords))

// The form that resource blueprints once had. A level may still list one, and it places nothing.
struct DeprecatedResourceTileBlueprint : DefaultTileBlueprint {
    std::string visualRepresentation;
    float maxOffset = 0;
    bool useRandomScaleXZ = false;
    float scaleXZRange = 0;
    bool useRandomScaleY = false;
    float scaleYRange = 0;
    bool useRandomRotation = false;
    int additionalRotationRange = 0;
    int tiltAngleMax = 0;
    TileAnimationType animationType = TileAnimationType::SquashPlusBlink;
};
BOOST_DESCRIBE_STRUCT(DeprecatedResourceTileBlueprint, (),
                      (visualRepresentation, maxOffset, useRandomScaleXZ, scaleXZRange, useRandomScaleY, scaleYRange,
                       useRandomRotation, additionalRotationRange, tiltAngleMax, animationType))

} // namespace sawline
