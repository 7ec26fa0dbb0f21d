/*
 * Plays the first level in a full session to test the tools that remove tiles, clear the level and
 * describe a cell. The helpers look at the live grid, camera and train to pick a resource tile
 * that is visible and far from the train, beside the track or not. The tests then press on it or
 * issue a command and read the grid, the tile count or the log.
 */
#include "devtools/authoring/TileInfoRequest.h"
#include "devtools/cheats/EditorCheats.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "pace/Pace.h"
#include "playtest/Session.h"
#include "progression/levels/ProgressTracker.h"
#include "support/Interface.h"
#include "support/LogWatch.h"
#include "train/locomotive/Locomotive.h"
#include "world/grid/GridGeneric.h"
#include "world/level/GridCreator.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

constexpr std::array<Vec2Int, 8> aroundCell{{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}}};

GridGeneric& StartFirstLevel(playtest::Session& session)
{
    playtest::StartAtLevel(session, 1);
    return Scenes::FindFirst<GridCreator>()->Grid();
}

bool IsBesideTrack(const GridGeneric& grid, Vec2Int cell)
{
    return std::ranges::any_of(aroundCell, [&](Vec2Int offset) { return grid.Find<TrackNode>(cell + offset); });
}

Vec3 TileTop(Vec2Int cell)
{
    return GridGeneric::GetWorldPositionCentered(cell) + Vec3(0, 0.4f, 0);
}

// The resource tile of that kind in the middle of the screen that lies farthest from the train, out of its saws' way.
Vec2Int FarTile(const GridGeneric& grid, bool besideTrack)
{
    const Vec3 train = Locomotive::Instance->GetTransform().Position();
    std::optional<Vec2Int> farthest;
    for (Vec2Int cell : CellRange(grid.Size())) {
        const Vec3 viewport = Camera::Main()->WorldToViewportPoint(TileTop(cell));
        // Viewport coordinates run from 0 to 1, so this keeps the middle 60% across and 40% up the
        // screen.
        const bool isInView = viewport.x > 0.2f && viewport.x < 0.8f && viewport.y > 0.3f && viewport.y < 0.7f;
        if (!isInView || !grid.Find<ResourceTile>(cell) || IsBesideTrack(grid, cell) != besideTrack)
            continue;
        const auto distance = [&](Vec2Int each) { return glm::distance(TileTop(each), train); };
        if (!farthest || distance(cell) > distance(*farthest))
            farthest = cell;
    }
    // Throws when no tile fits, which fails the test instead of passing on a made-up cell.
    return farthest.value();
}

TEST(ResourceRemover, TakesTheHeldTileBesideTheTrackAndLeavesOneInTheField)
{
    playtest::Session session(
        {.settings = {"GameConfig.DisableTutorials=true", "DebugOverlays.addResourceRemover=true"}});
    const GridGeneric& grid = StartFirstLevel(session);
    const int tilesBefore = ProgressTracker::Instance->TilesLeft();

    for (const bool besideTrack : {true, false}) {
        const Vec2Int cell = FarTile(grid, besideTrack);
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(TileTop(cell));
        PressAt({screen.x, screen.y});
        // The finger stays down for three frames, as the remover works on a held press.
        for (int i = 0; i < 3; ++i)
            session.Frame();
        LiftFinger();
        // Both sides are true beside the track and both false in the field, which is why the count
        // below drops by one.
        EXPECT_EQ(grid.Find<ResourceTile>(cell) == nullptr, besideTrack) << cell.x << ", " << cell.y;
    }
    EXPECT_EQ(ProgressTracker::Instance->TilesLeft(), tilesBefore - 1);
}

TEST(DeveloperCommands, ClearTheLevelAndDescribeACell)
{
    playtest::Session session({.settings = {"GameConfig.DisableTutorials=true"}});
    GridGeneric& grid = StartFirstLevel(session);

    // Both cells are chosen before the level is cleared, since FarTile needs a resource tile to
    // find.
    const Vec2Int resource = FarTile(grid, true);
    const Vec2Int track = Locomotive::Instance->ActiveNode()->coords;
    TileInfoRequest::RequestInfo(grid, {5, -1});
    // Row -1 is outside the grid and must write nothing; this is checked first, as the valid
    // requests below write such lines themselves.
    EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains(testing::HasSubstr("Tile ("))));
    TileInfoRequest::RequestInfo(grid, resource);
    TileInfoRequest::RequestInfo(grid, track);
    const std::string at = fmt::format("({}, {})", resource.x, resource.y);
    EXPECT_EQ(CountLogged("Tile " + at + " is Resource"), 1);
    EXPECT_EQ(CountLogged("Tile " + at + " hp <"), 1);
    EXPECT_EQ(CountLogged(fmt::format("Tile ({}, {}) is Track", track.x, track.y)), 1);
    EXPECT_EQ(CountLogged("next node is"), 1);

    EditorCheats::ClearLevel();
    session.Frame();
    for (Vec2Int cell : CellRange(grid.Size()))
        ASSERT_FALSE(grid.Find<ResourceTile>(cell)) << cell.x << ", " << cell.y;
    EXPECT_TRUE(grid.Find<EmptyTile>(resource));
    EXPECT_TRUE(grid.Find<TrackNode>(track));
}

} // namespace
} // namespace sawline::test
