/*
 * Works out a tile model's position, rotation and scale from its cell, the blueprint's settings
 * and the ids of the neighbouring cells. GetTransformData takes the pull of GetClusterOffset first
 * and applies random position only where that is zero. No random state is kept between calls: each
 * kind of jitter seeds its own generator from the cell.
 */
#include "world/blueprints/ResourceTileBlueprint.h"

#include "core/grid/GridDirections.h"
#include "engine/math/Random.h"
#include "world/grid/GridGeneric.h"
#include "world/level/GridCreatorConfig.h"

namespace sawline {

namespace {

// Each kind of jitter draws from a sequence of its own, so that switching one leaves the others as they are.
enum class Jitter : uint32_t { Position = 7, Direction = 11, Tilt = 13, Scale = 17 };

constexpr float smallestScaleLimit = 0.01f;
constexpr float evenCellLift = 0.01f; // keeps the tops of neighbouring models apart

float GenerateRandomAngle(RandomGenerator& random)
{
    return 90.0f * static_cast<float>(random.Range(0, 4));
}

} // namespace

TransformData ResourceTileBlueprint::GetTransformData(Vec2Int cell, const GridCreatorConfig& config) const
{
    const auto generatorFor = [&](Jitter jitter) {
        // Unsigned arithmetic wraps, so negative coordinates are valid. Cell (2, 1) adds 6 + 5 to
        // the seed, and the jitter's own number keeps the kinds apart.
        return RandomGenerator(3u * cell.x + 5u * cell.y + seed + static_cast<uint32_t>(jitter));
    };
    // A checkerboard that also holds for negative sums: -3 % 2 is -1, which is not 0 and so counts
    // as odd.
    const bool isEven = (cell.x + cell.y) % 2 == 0;
    Vec2 offset = GetClusterOffset(cell, config);
    Vec3 rotation{0};
    Vec3 scale{1};

    if (useRandomPosition && Normalized(offset) == Vec2(0))
        offset = generatorFor(Jitter::Position).InsideUnitCircle() * positionDeviationLimit;
    if (useRandomDirection) {
        RandomGenerator random = generatorFor(Jitter::Direction);
        rotation.y = GenerateRandomAngle(random);
        if (directionDeviationLimit >= 1)
            rotation.y += static_cast<float>(random.Range(-directionDeviationLimit, directionDeviationLimit + 1));
    }
    if (useRandomTilt) {
        RandomGenerator random = generatorFor(Jitter::Tilt);
        rotation.x = static_cast<float>(random.Range(0, tiltDeviationLimit));
        rotation.z = static_cast<float>(random.Range(-tiltDeviationLimit, tiltDeviationLimit));
    }
    if (useRandomScale) {
        // One value serves x and z, so the footprint keeps its proportions. Height is not random:
        // with a limit of 0.01, odd cells get 0.99 and even ones 1.02, the lift below included.
        const bool widens = scaleXZDeviationLimit > smallestScaleLimit;
        const float extra = widens ? generatorFor(Jitter::Scale).Range(0.0f, scaleXZDeviationLimit) : 0;
        scale += Vec3(extra, isEven ? scaleYDeviationLimit : -scaleYDeviationLimit, extra);
    }
    if (isEven)
        scale.y += evenCellLift;
    return {GridGeneric::GetWorldPositionCentered(cell) + Vec3(offset.x, 0, offset.y), rotation, scale};
}

Vec2 ResourceTileBlueprint::GetClusterOffset(Vec2Int cell, const GridCreatorConfig& config) const
{
    const int id = config.TileIdAt(cell);
    Vec2Int sum{0};
    int count = 0;
    bool allOrthogonalSame = true;
    for (Vec2Int offset : GridNeighborDirections::WithCorners) {
        const int neighborId = config.TileIdAt(cell + offset);
        // A single neighbour below the first mineable id, corners included, cancels the whole
        // pull.
        if (neighborId < TileId::firstMineable)
            return {};
        if (neighborId == id) {
            sum += offset;
            ++count;
        } else if (IsUnitDirection(offset)) {
            allOrthogonalSame = false;
        }
    }
    // The mean direction to the same kind, scaled. With matches at (1, 0) and (1, 1) only, the sum
    // is (2, 1), the mean (1, 0.5), and a tightness of 0.2 gives (0.2, 0.1). Four matching sides
    // give zero even if a corner differs.
    return count == 0 || allOrthogonalSame ? Vec2(0) : Vec2(sum) / static_cast<float>(count) * clusterTightness;
}

} // namespace sawline
