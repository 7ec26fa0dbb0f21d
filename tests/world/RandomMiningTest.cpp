/*
 * Plays levels to the end at random and checks that the track stays one sound loop whenever it
 * changes. A drafted or stored island goes into a MiningRun, whose level builds the scene and
 * calls back into Furnish for the train and the buildings; Begin then puts the train on the track.
 * One turn is a possible Blast, a Drive and a Grow, and Grow calls CheckLoop when the track has
 * changed. The random choices come from generators seeded by number, so a failing seed can be
 * played again. Begin has to follow every scene load, because it replaces the pointers into the
 * old scene.
 */
#include "devtools/authoring/LayoutRules.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "progression/levels/ProgressTracker.h"
#include "support/Frames.h"
#include "world/TestLevel.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/level/LevelFile.h"
#include "world/tiles/IDamageable.h"
#include "world/track/TrackLookups.h"

#include <fmt/ranges.h>

namespace sawline::test {
namespace {

// A rectangle whose corners are cut by random staircases, with hard lumps and composites among soft tiles.
Map DraftIsland(RandomGenerator& random)
{
    const Vec2Int size{random.Range(16, 33), random.Range(16, 33)};
    Map map(size.y, std::string(size.x, 'w'));
    // Cells count y upwards while the first string is the top row: with 20 rows, cell (3, 0) is
    // map[19][3].
    const auto at = [&](Vec2Int cell) -> char& { return map[size.y - 1 - cell.y][cell.x]; };

    const int margin = random.Range(0, 2);
    for (Vec2Int corner : CellRange({2, 2})) {
        // A width of 16 gives at most 6 columns here, and a height of 16 stops the loop below
        // after 5 rows, so the cuts from opposite corners cannot meet.
        int cut = random.Range(0, size.x / 2 - 2);
        // The cut keeps its width or narrows from row to row. glm::abs mirrors the same steps to
        // the far side: with a width of 20, column 2 is x = 2 at corner 0 and |19 - 2| = 17 at
        // corner 1.
        for (int row = 0; row < size.y / 2 - 3 && cut > 0; ++row, cut -= random.Range(0, 4))
            for (int column = 0; column < cut; ++column)
                at(glm::abs(corner * (size - 1) - Vec2Int(column, row))) = '~';
    }
    const Vec2Int clearingSize{random.Range(8, 11), random.Range(8, 11)};
    // The clearing is at least 8 cells wide and starts no more than 6 before the middle, so the
    // middle cell, where the buildings begin their search, lies inside it.
    const Vec2Int clearingStart = size / 2 - Vec2Int(random.Range(3, 6), random.Range(3, 6));
    // The clearing and the lumps replace nothing but 'w', so the cut corners stay water. The
    // margin is tested first and floods whatever is there.
    for (Vec2Int cell : CellRange(size)) {
        const Vec2Int inClearing = cell - clearingStart;
        if (std::min({cell.x, cell.y, size.x - 1 - cell.x, size.y - 1 - cell.y}) < margin)
            at(cell) = '~';
        else if (at(cell) == 'w' && inClearing == glm::clamp(inClearing, Vec2Int(0), clearingSize - 1))
            at(cell) = '.';
        else if (at(cell) == 'w' && random.Value() < 0.15f)
            at(cell) = 'o';
    }
    for (int i = random.Range(0, 4); i > 0; --i) {
        // The block reaches one column right and one row down from this cell, so x stops short of
        // the last column and y starts at 1.
        const Vec2Int cell{random.Range(0, size.x - 1), random.Range(1, size.y)};
        const std::array covered{cell, cell + Vec2Int(1, 0), cell + Vec2Int(0, -1), cell + Vec2Int(1, -1)};
        // Asking for four untouched 'w' cells keeps a composite off water, clearing, lumps and
        // earlier composites. The level format wants one 'C' in the top left cell; the other three
        // are written as free and filled by the composite.
        if (std::ranges::all_of(covered, [&](Vec2Int part) { return at(part) == 'w'; }))
            for (Vec2Int part : covered)
                at(part) = part == cell ? 'C' : '.';
    }
    return map;
}

// Drafts from one running generator until a layout breaks no rule, so each retry differs while a
// seed still leads to the same island.
GridCreatorConfig RandomIsland(int seed)
{
    RandomGenerator random(seed);
    for (;;)
        if (auto island = ReadLevel(LevelJson(DraftIsland(random))); FindBrokenLayoutRules(island).empty())
            return island;
}

// Mines one island with a bare train, blasts and restarts, and checks the loop after every change.
class MiningRun {
public:
    // Constructing level already calls Furnish, which draws from random and sets head. The riders
    // can be placed only afterwards, when the track is laid.
    MiningRun(const GridCreatorConfig& island, int seed, double sawDamage)
        : random(seed), sawDamage(sawDamage), level(island, std::bind_front(&MiningRun::Furnish, this))
    {
        Begin();
    }

    void MineToTheLastTile()
    {
        // From a player who only saws to one who riddles the field with craters.
        const float blastChance = 0.3f * std::pow(random.Value(), 3.0f);
        // Lies between 0.003 and 0.078 and rises with the blasts. The cube keeps most runs gentle:
        // a draw of 0.5 gives a blast chance of 0.0375.
        const float restartChance = 0.003f + blastChance / 4;
        int restartsLeft = 25;
        for (int frame = 0; completions == 0 && !testing::Test::HasFailure(); ++frame) {
            ASSERT_LT(frame, frameLimit) << "The level is never finished" << Picture();
            if (random.Value() < blastChance)
                Blast();
            Drive();
            Grow();
            // restartsLeft stands last in the condition, so it is spent only when a restart is
            // really due.
            if (random.Value() < restartChance && completions == 0 && restartsLeft-- > 0)
                Restart();
        }
        // The counter outlives restarts, so a level that announces its end twice fails here too.
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(level.Parts().progressTracker.ExactLocalProgress(), 1, 0.002);
    }

    // Only the coast stops the loop in the end, and every building has followed it.
    void Settle()
    {
        for (Vec2Int cell : CellRange(level.Grid().Size()))
            level.Hit(cell); // composites may outlast the level
        const int frames = 20 * (level.Grid().Width() + level.Grid().Height());
        for (int frame = 0; frame < frames && !testing::Test::HasFailure(); ++frame) {
            Drive();
            Grow();
        }
        const GridGeneric& grid = level.Grid();
        // Once the tiles are gone, the land consists of free cells and track. Equality therefore
        // means that the loop has nothing left to take in.
        EXPECT_EQ(covered, grid.GetUniqueEntrieCount<EmptyTile>() + grid.GetUniqueEntrieCount<TrackNode>())
            << Picture();
        EXPECT_EQ(level.Parts().gridUpdater.ActiveBuildings().size(), 3u) << Picture();
    }

private:
    static constexpr int frameLimit = 60000;

    // Runs inside every scene load, at construction and on Restart, before the grid is
    // initialised. It therefore creates the train without placing it, and a restart may bring a
    // different number of wagons.
    void Furnish(SceneObject& root, const World& world)
    {
        head = root.AddChildWith<TrainHead>("Head");
        for (int i = random.Range(2, 11); i > 0; --i)
            head->ConnectWagon(root.AddChildWith<WagonBase>("Wagon"));
        world.gridUpdater.locomotive = head;
        world.progressTracker.OnLevelComplete.SubscribeForever([this] { ++completions; });

        const Vec2Int center = world.gridCreator.Grid().Size() / 2;
        AddBuilding(root, world, center, Axis::forward);
        for (Vec3 facing : {Axis::back, Axis::left})
            AddBuilding(root, world, center, facing).isVisibleByDefault = false;
    }

    // Needs a freshly loaded level. The riders and the objects subscribed to belong to the scene,
    // so both are set up anew after each load.
    void Begin()
    {
        head->BaseSetup(level.AnyNode(), 0.5f);
        riders = {head.Get()};
        for (int i = 0; i < head->ConnectedWagonsCount(); ++i) {
            WagonBase& wagon = head->GetConnectedWagon(i);
            wagon.BaseSetup(level.AnyNode(), 0.5f);
            // All riders start at the same spot, and the wagons are then moved by 1.25, 2.5, 3.75
            // and so on, which spaces them evenly.
            wagon.ApplyMotion(1.25f * static_cast<float>(i + 1), false);
            // Subscribing after that move means that taking up its place saws nothing. The passed
            // tile may be null or take no damage.
            wagon.OnTiedTilePass.SubscribeForever([this, &wagon](GridObject* tile) {
                if (tile && tile->AsDamageable())
                    tile->AsDamageable()->SetDamage(*wagon.ActiveNode(), sawDamage, DamageType::Default);
            });
            riders.push_back(&wagon);
        }
        // Nodes placed by the load itself came before this subscription and do not count as a
        // reroute.
        level.Grid().OnGridObjectChanged.SubscribeForever(
            [this](GridObject&, GridObject& current) { isRerouted |= current.kind == CellKind::Track; });
        // Grow compares with this count, so it must be known before the first frames run.
        covered = CheckLoop();
        framesSinceStart = 0;
        Grow();
    }

    void Drive()
    {
        // In 64ths, so that rounding does not pull the riders apart.
        const float step = static_cast<float>(random.Range(0, 64)) / 64;
        // One draw serves the whole train, which keeps the distances set in Begin.
        for (BaseTrackUser* rider : riders)
            rider->ApplyMotion(step, true);
    }

    void Blast()
    {
        const BoundingBox2D box = GenerateBoundingBox(*head->ActiveNode(), random.Range(1, 12), random.Range(0, 3));
        // About nine in ten cells take a deadly hit. The rest lose 5 hit points, half of a 'w',
        // which leaves damaged tiles for a later Restart to carry over.
        for (Vec2Int cell : CellRange(level.Grid().Size()))
            if (box.Includes(cell))
                level.Hit(cell, random.Value() < 0.9f ? 1e12 : 5);
    }

    void Grow()
    {
        // The later buildings arrive one at a time, as they do in the game.
        const auto& buildings = level.Parts().gridUpdater.buildings;
        // Building 0 is visible from the start. Frame 20 shows building 1 and frame 40 building 2;
        // at 60 the index 3 is past the end. A restart begins the count again.
        if (++framesSinceStart % 20 == 0 && framesSinceStart / 20 < std::ssize(buildings))
            buildings[framesSinceStart / 20]->ShowRequest(true);

        // Read after Blast and Drive, so units dropped by their hits are already in it and a
        // difference after the frames comes from the rerouting.
        const int units = CollectableResourcesConfig::Shared().CapacityOnTrack();
        isRerouted = false;
        RunFrames();
        if (!isRerouted)
            return;

        // Exchange hands back the old count while storing the new one. A reroute has to gain at
        // least one cell; an equal count is a failure.
        const int coveredBefore = std::exchange(covered, CheckLoop());
        EXPECT_GT(covered, coveredBefore) << Picture();
        EXPECT_EQ(CollectableResourcesConfig::Shared().CapacityOnTrack(), units);
        // Rerouting may replace nodes, so a rider must stand on the node the grid holds now, not
        // on one that has been taken out.
        for (const BaseTrackUser* rider : riders) {
            EXPECT_EQ(level.Grid().GetGridObject(rider->ActiveNode()->coords), rider->ActiveNode()) << Picture();
            for (Vec2Int cell : rider->Trigger())
                EXPECT_TRUE(level.Grid().Find<TrackNode>(cell)) << Picture();
        }
    }

    // Saves, reloads and puts a new train on the track. Tiles may not come back and units may not
    // be lost on the way.
    void Restart()
    {
        const std::string before = Picture();
        const int tilesLeft = level.Parts().progressTracker.TilesLeft();
        const int units = CollectableResourcesConfig::Shared().CapacityOnTrack();
        level.Restart();
        Begin();
        EXPECT_LE(level.Parts().progressTracker.TilesLeft(), tilesLeft) << "The damage was lost" << before;
        EXPECT_EQ(CollectableResourcesConfig::Shared().CapacityOnTrack(), units);
    }

    // Gives the number of cells on the loop and inside it.
    int CheckLoop()
    {
        const std::vector<Vec2Int> loop = level.Loop();
        // Loop follows the links while the count looks at the grid, so a difference reveals nodes
        // outside the circuit.
        EXPECT_EQ(std::ssize(loop), level.Grid().GetUniqueEntrieCount<TrackNode>()) << "Stray nodes" << Picture();
        EXPECT_GT(ClockwiseArea(loop), 0) << Picture();
        int collectables = 0;
        for (Vec2Int cell : loop) {
            const TrackNode& node = level.Node(cell);
            EXPECT_TRUE(node.NextNode() && node.NextNode()->PrevNode() == &node) << "A broken link" << Picture();
            collectables += node.CollectableResourcesCount();
        }
        EXPECT_EQ(collectables, CollectableResourcesConfig::Shared().CollectablesOnTrack());

        const CellMap<bool> isCovered = CellsCoveredBy(loop, level.Grid().Size());
        int count = 0;
        int freeCount = 0;
        for (Vec2Int cell : CellRange(level.Grid().Size())) {
            count += isCovered[cell];
            freeCount += isCovered[cell] && level.Grid().Find<EmptyTile>(cell);
        }
        // A ring of 8 nodes round one free cell covers 9 = 1 + 8. With a tile in the middle,
        // freeCount is 0 and 9 no longer equals 8.
        EXPECT_EQ(count, freeCount + std::ssize(loop)) << "It encloses a tile or water" << Picture();
        return count;
    }

    std::string Picture() const { return fmt::format("\n{}\n", fmt::join(level.Picture(), "\n")); }

    RandomGenerator random;
    double sawDamage;
    Ref<TrainHead> head;
    std::vector<BaseTrackUser*> riders;
    int completions = 0;
    int covered = 0;
    int framesSinceStart = 0;
    bool isRerouted = false;
    // Must stay the last field: its construction calls Furnish, which uses random and head, and it
    // is destroyed before the fields that its callbacks refer to.
    TestLevel level;
};

// The seed shapes both the island and the run. The first failing seed ends the series, and the
// trace names it.
void MineIslands(int firstSeed, int count)
{
    for (int seed = firstSeed; seed < firstSeed + count && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // With 4 per pass, a 'w' of 10 hit points falls at the third pass and an 'o' of 100 at the
        // 25th.
        MiningRun run(RandomIsland(seed), seed, 4);
        run.MineToTheLastTile();
        run.Settle();
    }
}

TEST(RandomMining, KeepsTheLoopSoundToTheLastTile)
{
    MineIslands(0, 30);
}

TEST(LongRandomMining, KeepsTheLoopSoundToTheLastTile)
{
    // Seeds 30 to 1029, so none of the short test is repeated.
    MineIslands(30, 1000);
}

TEST(LongRandomMining, FinishesEveryLevelFile)
{
    for (const std::string& name : Assets::List("levels")) {
        SCOPED_TRACE(name);
        const GridCreatorConfig& island = LoadLevel(name);
        // A quarter of the highest durability is dealt per pass, such as 100 for a level whose
        // hardest tile has 400. The list of options must not be empty, since ranges::max needs an
        // element.
        const double hardest =
            std::ranges::max(island.levelOptions, {}, &LevelOption::resourceDurability).resourceDurability;
        for (int seed = 0; seed < 4; ++seed) {
            MiningRun run(island, seed, hardest / 4);
            run.MineToTheLastTile();
            run.Settle();
        }
    }
}

} // namespace
} // namespace sawline::test
