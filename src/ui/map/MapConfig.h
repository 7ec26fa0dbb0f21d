#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/Sprite.h"
#include "engine/math/Curve.h"

namespace sawline {

// One level's island. One that points right lies on the left of the map, so that its train faces the next. Of two in a
// row that point the same way, the lower lies in the middle.
struct MapStage {
    std::string levelName;
    bool isRightDirection = true;
    Sprite spriteIsland;
    Sprite spriteWaves;
};
BOOST_DESCRIBE_STRUCT(MapStage, (), (levelName, isRightDirection, spriteIsland, spriteWaves))

struct MapConfig {
    static constexpr auto file = "config/ui/MapConfig.json";

    std::vector<MapStage> stages;   // one loop of the game
    int unclampedStagesPerSide = 2; // islands above and below the current one
    float offset = 0;               // of an island from the middle
    Vec2 tickOffset;                // from the left edge of the name

    Curve tickBounceAnimationCurve;
    Curve islandBlinkAnimationCurve;
    Curve islandBounceAnimationCurve;
    Curve islandWavesBounceAnimationCurve;

    // Levels count from 1, and on across loops.
    const MapStage& StageOf(int level) const { return stages[static_cast<size_t>(level - 1) % stages.size()]; }

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(MapConfig, (),
                      (stages, unclampedStagesPerSide, offset, tickOffset, tickBounceAnimationCurve,
                       islandBlinkAnimationCurve, islandBounceAnimationCurve, islandWavesBounceAnimationCurve))

} // namespace sawline
