/*
 * Plays the first level with its visuals and checks that rails, floor and tiles show what the
 * rules have done. The fixture enters the level and lets it settle; the tests then hit tiles
 * through Hit, pass time with session.Wait and look at the scene. Grid and All search the current
 * scene at every call, so they need the level to be loaded. Animations and track growth advance
 * only while the session runs, which is why checks follow a wait.
 */
#include "playtest/Interface.h"
#include "world/level/GridCreator.h"
#include "world/scenery/FloorController.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"
#include "world/visuals/StagedModel.h"
#include "world/visuals/TrackNodeVisual.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

// The first level of the real game.
class Presentation : public testing::Test {
protected:
    Presentation()
    {
        playtest::EnterLevel(session);
        session.Wait(0.5);
    }

    static GridGeneric& Grid() { return Scenes::FindFirst<GridCreator>()->Grid(); }

    template<class T>
    static std::vector<std::shared_ptr<T>> All()
    {
        std::vector<std::shared_ptr<T>> found;
        for (Vec2Int cell : CellRange(Grid().Size()))
            if (T* object = Grid().Find<T>(cell))
                found.push_back(Share(*object));
        return found;
    }

    static std::shared_ptr<ResourceTile> PlainTile() { return All<ResourceTile>().front(); }
    static MeshRenderer& RendererOf(const ResourceTile& tile)
    {
        return tile.Visual()->GetTransform().Object().Get<MeshRenderer>();
    }
    static void Hit(ResourceTile& tile, double share)
    {
        // The share is of full health, not of what is left: 1 destroys any tile, and hits of 0.3
        // add up.
        tile.SetDamage(*All<TrackNode>().front(), tile.MaxHp() * share, DamageType::Effect);
    }

    playtest::Session session;
};

TEST_F(Presentation, RailsAndFloorFollowTheLoopAsItGrows)
{
    const Vec2Int middle = Grid().Size() / 2;
    const Vec2Int deepInTheField = middle + Vec2Int(0, -6); // the standing train holds the north side back
    const auto& floor = *Scenes::FindFirst<FloorController>();
    EXPECT_TRUE(floor.IsPainted(middle));
    EXPECT_FALSE(floor.IsPainted(deepInTheField));

    // All collects the tiles before the loop begins, so tiles may leave the grid while it runs.
    for (const auto& tile : All<ResourceTile>())
        if (glm::length(Vec2(tile->coords - middle)) < 9)
            Hit(*tile, 1);
    session.Wait(10);

    EXPECT_TRUE(floor.IsPainted(deepInTheField));
    std::vector<Vec2Int> railCells;
    for (const TrackNodeVisual* rail : Scenes::Root().AllInChildren<TrackNodeVisual>()) {
        const TrackNode* node = Grid().Find<TrackNode>(GridGeneric::GetXY(rail->GetTransform().Position()));
        ASSERT_NE(node, nullptr);
        railCells.push_back(node->coords);

        // The models run from their back edge to their front or their right edge.
        const Transform& piece = rail->GetTransform();
        // A piece with its turn model showing leaves by the right edge, a straight one by the
        // front.
        const Vec3 exit = rail->turnNode->IsActiveSelf() ? piece.Right() : piece.Forward();
        // Rounding removes the small errors of rotation, and the world's x and z become the grid's
        // x and y.
        const auto onGrid = [](Vec3 axis) { return Vec2Int(RoundToInt(axis.x), RoundToInt(axis.z)); };
        // Unordered, because a model may lie against the direction of travel. A straight piece
        // facing +z touches (0, -1) and (0, 1), whichever of them is the previous node.
        EXPECT_THAT((std::array{onGrid(-piece.Forward()), onGrid(exit)}),
                    testing::UnorderedElementsAre(node->DirectionToPrevNode(), node->DirectionToNextNode()));
    }
    // Having found a node under each rail, the test compares the numbers, so that a node without a
    // rail or a rail left behind is noticed.
    EXPECT_EQ(railCells.size(), All<TrackNode>().size());
}

TEST_F(Presentation, ATileShowsItsDamageAndComesToRestAfterOverlappingHits)
{
    const auto tile = PlainTile();
    const Mat4 rest = tile->Visual()->GetTransform().LocalToWorld();
    const Ref<MeshRenderer> renderer = RendererOf(*tile);
    std::vector meshes{renderer->mesh};
    // Together the hits take 0.7 of the health, so the tile survives. The short wait lets the next
    // hit fall into the reaction to the last one.
    for (const double share : {0.1, 0.3, 0.3}) {
        Hit(*tile, share);
        session.Wait(0.05);
        // Compared with all earlier meshes, so returning to a former stage fails as well.
        EXPECT_THAT(meshes, testing::Not(testing::Contains(renderer->mesh)));
        meshes.push_back(renderer->mesh);
    }
    EXPECT_NE(tile->Visual()->GetTransform().LocalToWorld(), rest);

    session.Wait(1);
    // The matrix is compared by columns with a tolerance, as the animation need not end on the
    // very same bits.
    for (int column = 0; column < 4; ++column)
        EXPECT_LT(glm::distance(tile->Visual()->GetTransform().LocalToWorld()[column], rest[column]), 1e-4f);
    EXPECT_TRUE(renderer->propertyBlock.IsEmpty());
}

TEST_F(Presentation, AnUninterruptibleReactionDropsLaterOnesAndOutlivesItsTile)
{
    auto tile = PlainTile();
    const Ref<MeshRenderer> renderer = RendererOf(*tile);
    std::vector<std::string> completed;
    tile->Visual()->Animate(TileAnimationType::Punch, {}, [&] { completed.push_back("cut short"); });
    // Flying cuts the punch short, which still runs the punch's callback. The punch after it is
    // dropped, and its callback never runs.
    tile->Visual()->Animate(TileAnimationType::Fly, {}, [&] { completed.push_back("flown"); });
    tile->Visual()->Animate(TileAnimationType::Punch, {}, [&] { completed.push_back("dropped"); });
    // The exchange gives up the test's own hold on the tile, so the renderer seen after the wait
    // is not kept by it.
    Hit(*std::exchange(tile, nullptr), 1);

    session.Wait(0.2);
    EXPECT_TRUE(renderer);
    session.Wait(1);
    EXPECT_THAT(completed, testing::ElementsAre("cut short", "flown"));
    // The Ref turns false once the flight is over and the renderer has been destroyed.
    EXPECT_FALSE(renderer);
}

} // namespace
} // namespace sawline::test
