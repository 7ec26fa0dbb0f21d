/*
 * Draws a random path of five cells by weighted picks among three sideways deviations. The weights
 * start out equal, and after each pick they shift away from the direction just taken.
 */
#include "progression/abilities/LightningPath.h"

#include "core/grid/GridDirections.h"
#include "core/helpers/RandomPicks.h"
#include "engine/math/Math.h"

namespace sawline {

namespace {

constexpr size_t directionsCount = 3;
constexpr float percentPerDirection = 1.0f / directionsCount;
constexpr float probabilityDecreaseStep = 0.075f;
// What the picked direction loses is split between the other two, 0.075 / 2 = 0.0375 each, so the
// weights still add up to 1.
constexpr float directionProbabilityIncreaseStep = probabilityDecreaseStep / (directionsCount - 1);

using Weights = std::array<float, directionsCount>;

size_t GetRandomIndexByProbability(const Weights& weights)
{
    const float roll = Random::Value();
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (roll < sum)
            return i;
    }
    // Reached when the roll is not below the sum, for instance through rounding, so the caller
    // still gets a valid index.
    return 0;
}

size_t GetRandomIndexWithDecreasingChance(Weights& weights)
{
    const size_t picked = GetRandomIndexByProbability(weights);
    // Four picks of the same direction leave it 0.333 - 0.3 = 0.033, so on a path of five the
    // clamp can act only after the last draw.
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] =
            i == picked ? Clamp01(weights[i] - probabilityDecreaseStep) : weights[i] + directionProbabilityIncreaseStep;
    return picked;
}

} // namespace

LightningPath GetDistributionCoords(Vec2Int travelDirection, Vec2Int startCoords)
{
    const Vec2Int deeper = PerpendicularLeft(travelDirection);
    const std::vector<Vec2Int> deviations =
        Shuffle<Vec2Int>({PerpendicularLeft(deeper), PerpendicularRight(deeper), Vec2Int(0)});
    Weights weights;
    weights.fill(percentPerDirection);

    LightningPath path;
    Vec2Int previous = startCoords;
    // If deeper is (-1, 0) and the pick is (0, 1), the cell (4, 4) leads to (3, 5).
    for (Vec2Int& cell : path)
        previous = cell = previous + deeper + deviations[GetRandomIndexWithDecreasingChance(weights)];
    return path;
}

} // namespace sawline
