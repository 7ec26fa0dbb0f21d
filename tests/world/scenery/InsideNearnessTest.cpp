/*
 * Checks the texture that tells how near a point is to the cells inside the loop, both for its
 * reach and for agreement between piecemeal and complete updates.
 */
#include "world/scenery/InsideNearness.h"

#include "world/grid/CellRange.h"

#include <gtest/gtest.h>

namespace sawline {
namespace {

constexpr Vec2Int cells{12, 9};

std::uint8_t At(const InsideNearness& nearness, Vec2 point)
{
    // Points are given in cells and must lie on the grid; the fraction picks the texel within the
    // cell.
    const Vec2Int texel(point * float(InsideNearness::texelsPerCell));
    return nearness.texture->Pixels()[size_t(texel.x + texel.y * nearness.texture->width)];
}

TEST(InsideNearness, ReachesTheRingOfRailsAndNoFurther)
{
    CellMask inside(cells);
    for (const Vec2Int cell : CellRange({3, 3}))
        inside.Set(cell + Vec2Int(4, 3), true);
    InsideNearness nearness(cells);
    // The bounds are the first and last changed cell, both included, matching the 3x3 block set
    // above.
    nearness.Update(inside, {4, 3}, {6, 5});

    EXPECT_EQ(At(nearness, {5.5f, 4.5f}), 255) << "in the middle";
    EXPECT_GT(At(nearness, {3.5f, 4.5f}), 150) << "where the rails run beside it";
    EXPECT_EQ(At(nearness, {2.4f, 4.5f}), 0) << "two cells away";
}

// The texels that a new cell reaches must all be worked out again, at the grid's edge too.
TEST(InsideNearness, GrowingCellByCellEndsAsWorkingItAllOutAtOnce)
{
    CellMask inside(cells);
    InsideNearness grown(cells);
    // Takes in two opposite corners of the 12x9 grid, where the reach of a cell is cut off.
    for (const Vec2Int& cell : {Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(6, 4), Vec2Int(7, 5), Vec2Int(11, 8)}) {
        inside.Set(cell, true);
        grown.Update(inside, cell, cell);
    }
    InsideNearness whole(cells);
    whole.Update(inside, {0, 0}, cells - 1);

    EXPECT_TRUE(std::ranges::equal(grown.texture->Pixels(), whole.texture->Pixels()));
    EXPECT_EQ(At(whole, {0.1f, 0.1f}), 255) << "the edge cell goes on beyond the grid";
}

} // namespace
} // namespace sawline
