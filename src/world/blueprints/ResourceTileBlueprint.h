#pragma once

#include "core/audio/SfxTypeID.h"
#include "core/pools/VfxType.h"
#include "engine/math/Color.h"
#include "engine/math/OrderedMap.h"
#include "world/blueprints/TileBlueprints.h"

namespace sawline {

struct GridCreatorConfig;

// Where a tile's model stands. The rotation is in Euler degrees.
struct TransformData {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{0};
};

// The class of visual that shows a tile.
enum class ResourceTileVisualType { Default, WoodenBox };
BOOST_DESCRIBE_ENUM(ResourceTileVisualType, Default, WoodenBox)

// How one kind of resource tile looks and sounds, and how its models are jittered so that a field is no copy and paste.
struct ResourceTileBlueprint : DefaultTileBlueprint {
    std::string prefab;                     // the model; its nodes are the damage stages, from whole to nearly gone
    OrderedMap<std::string, Color> palette; // replaces colours of the model
    ResourceTileVisualType visual = ResourceTileVisualType::Default;
    bool isBlock = false; // takes critical hits as a block does
    bool isRestrictDamageToFirstWagon = false;

    bool useRandomPosition = false;
    float positionDeviationLimit = 0.01f;
    bool useRandomScale = false;
    float scaleXZDeviationLimit = 0.01f;
    float scaleYDeviationLimit = 0.01f;
    bool useRandomDirection = false;
    int directionDeviationLimit = 0; // degrees, on top of a random quarter turn
    bool useRandomTilt = false;
    int tiltDeviationLimit = 1;
    int seed = 887158510;
    float clusterTightness = 0; // the pull towards neighbours of the same tile id

    TileAnimationType impactAnimationType = TileAnimationType::SquashPlusBlink;
    std::vector<Color> collectableMaterials;
    SfxTypeID impactSoundID{};
    VfxType impactEffectID{};
    VfxType destructionEffectID{};
    float effectsOffsetY = 0;

    // The same for a cell at every start.
    TransformData GetTransformData(Vec2Int cell, const GridCreatorConfig& config) const;

    // Zero unless the tile stands on the border between two kinds, deep inside the field.
    Vec2 GetClusterOffset(Vec2Int cell, const GridCreatorConfig& config) const;
};
BOOST_DESCRIBE_STRUCT(ResourceTileBlueprint, (),
                      (prefab, palette, visual, isBlock, isRestrictDamageToFirstWagon, useRandomPosition,
                       positionDeviationLimit, useRandomScale, scaleXZDeviationLimit, scaleYDeviationLimit,
                       useRandomDirection, directionDeviationLimit, useRandomTilt, tiltDeviationLimit, seed,
                       clusterTightness, impactAnimationType, collectableMaterials, impactSoundID, impactEffectID,
                       destructionEffectID, effectsOffsetY))

} // namespace sawline
