/*
 * Pins down the edge cases of the grid helpers: inclusive and empty boxes, rays, turns in steps of
 * 45 degrees, and the order in which cells are listed.
 */
#include "core/grid/BoundingBox2D.h"
#include "core/grid/GridCells.h"
#include "core/grid/GridDirections.h"
#include "core/grid/Ray2DInt.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace GridDirection;

// The corners may come in any order, since each point only widens the box.
BoundingBox2D Box(Vec2Int from, Vec2Int to)
{
    BoundingBox2D box;
    box.Encapsulate(from.x, from.y);
    box.Encapsulate(to.x, to.y);
    return box;
}

TEST(GridGeometry, BoxesAreInclusiveAndEmptyOnesHoldNothing)
{
    const BoundingBox2D empty;
    EXPECT_FALSE(empty.Includes({0, 0}) || empty.Intersects(empty) || empty.Edge({0, 0}));
    EXPECT_EQ(empty.Expand(2).Invert(up), empty);

    const BoundingBox2D box = Box({4, 3}, {1, 0});
    EXPECT_TRUE(box.Intersects(Box({4, 3}, {9, 9})));
    EXPECT_FALSE(box.Intersects(Box({5, 3}, {9, 9})));
    EXPECT_TRUE(box.Edge({1, 2}));
    EXPECT_FALSE(box.Edge({2, 2}) || box.Edge({1, 4}));
    // The low sides stop at 0 where 1 - 2 and 0 - 2 would fall below it, while the high sides grow
    // to 6 and 5.
    EXPECT_EQ(box.Expand(2), Box({0, 0}, {6, 5}));
    // The box is mirrored over its side and shares that column, so x from 1 to 4 becomes -2 to 1.
    // A diagonal leaves it as it is.
    EXPECT_EQ(box.Invert(left), Box({-2, 0}, {1, 3}));
    EXPECT_EQ(box.Invert(up), Box({1, 3}, {4, 6}));
    EXPECT_EQ(box.Invert({1, 1}), box);
}

TEST(GridGeometry, RaysMeetWhatStartsLevelOrAhead)
{
    const Ray2DInt ray{{2, 2}, down};
    // A start level with the ray's own is enough, even when the other ray points away. One that
    // starts behind or comes head-on does not count.
    EXPECT_TRUE(ray.Intersects({{9, 2}, right}));
    EXPECT_FALSE(ray.Intersects({{9, 3}, left}));
    EXPECT_FALSE(ray.Intersects({{2, 0}, up}));
}

TEST(GridGeometry, DirectionsTurnClockwiseInWholeSteps)
{
    // Angles are cut towards zero to steps of 45 degrees, so 44 turns nothing and -100 turns by
    // -90. A vector that is not a direction comes back unchanged.
    const std::tuple<Vec2Int, int, Vec2Int> cases[] = {{up, 90, right},     {up, -45, {-1, 1}}, {{1, -1}, 180, {-1, 1}},
                                                       {up, 44, up},        {up, -100, left},   {up, -405, {-1, 1}},
                                                       {{2, 0}, 90, {2, 0}}};
    for (const auto& [direction, angle, expected] : cases)
        EXPECT_EQ(RotateDirection(direction, angle), expected) << angle;
}

TEST(GridGeometry, CellsComeInAFixedOrder)
{
    EXPECT_EQ(Helpers::GetCoordsOnCircleEdge({0, 0}, 1),
              (std::vector<Vec2Int>{{-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}}));
    EXPECT_EQ(Helpers::GetCoordsInRadius({5, 5}, 1)[1], Vec2Int(5, 4));
    // Four cells have two in the middle, and this one is taken.
    EXPECT_EQ(Helpers::GetMiddleCoords({{3, 0}, {2, 0}, {1, 0}, {0, 0}}), Vec2Int(2, 0));
    // Height is dropped and z becomes y. Plain truncation would give -1 for -1.5.
    EXPECT_EQ(Helpers::Vector3ToVector2Int({2.5f, 9, -1.5f}), Vec2Int(2, -2));
}

} // namespace
} // namespace sawline
