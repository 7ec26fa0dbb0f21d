/*
 * Reads level files and made-up level data, and checks what is accepted, what is refused and with
 * which words. Layout rules apply to a level that could be read and give a list of complaints,
 * whereas broken data makes the reading itself throw a DataError. The last test turns to
 * blueprints and checks how they place a tile in its cell.
 */
#include "world/level/LevelFile.h"
#include "devtools/authoring/LayoutRules.h"
#include "engine/assets/Assets.h"
#include "support/TemporaryFolder.h"
#include "world/TestLevel.h"
#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/collectables/CollectableResourcesConfig.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace sawline::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

void ExpectRefusal(const JsonValue& level, const std::string& reason)
{
    EXPECT_THAT([&] { ReadLevel(level); }, ThrowsMessage<DataError>(HasSubstr(reason)));
}

TEST(LevelFiles, AllKeepToTheLayoutRules)
{
    const std::vector<std::string> names = Assets::List("levels");
    // An empty list would let the loop pass without a single check.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_THAT(FindBrokenLayoutRules(LoadLevel(name)), IsEmpty()) << name;
}

TEST(LevelFiles, EachLayoutRuleIsChecked)
{
    struct Case {
        std::vector<Vec2Int> cells;
        char symbol;
        const char* complaint;
    };
    // Each row changes cells of a 14 by 14 map whose clearing runs from 3 to 10. In the long row,
    // water leaves just y = 7 and 8 of the west column, two cells high, so no 3x3 block of land
    // can hold them.
    const Case cases[] = {
        {{{2, 2}}, '~', "a bay or a pond"},
        {{{0, 7}}, '~', "a bay or a pond"},
        {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 9}, {0, 10}, {0, 11}, {0, 12}, {0, 13}},
         '~',
         "3x3"},
        {{{3, 3}}, 'o', "8x8 clearing"},
        {{{5, 5}}, 'o', "an island"},
    };
    for (const auto& [cells, symbol, complaint] : cases) {
        Map map = Clearing({8, 8}, 3);
        for (Vec2Int cell : cells)
            map[13 - cell.y][cell.x] = symbol;
        EXPECT_THAT(FindBrokenLayoutRules(ReadLevel(LevelJson(map))), Contains(HasSubstr(complaint)));
    }
    // The argument 13 asks for a coast of 15 cells, and a side of this map has 14.
    EXPECT_THAT(FindBrokenLayoutRules(ReadLevel(LevelJson(Clearing({8, 8}, 3))), 13),
                Contains("the west side has no straight coast of 15 cells"));
}

TEST(LevelFiles, BrokenDataIsRefusedWithTheCellAndTheRule)
{
    const Map sound = {"wooo", "o..o", "o..o", "oooo"};
    const auto with = [&](const char* member, const char* json) {
        JsonValue level = LevelJson(sound);
        level[member] = JsonValue::Parse(json);
        return level;
    };
    ExpectRefusal(LevelJson({"oooo", "o..o", "o..o", "oo?o"}), "cell (2, 0) has a character that is not in the legend");
    ExpectRefusal(LevelJson({"oooo", "o..o", "o..", "oooo"}), "row y = 1 differs in length");
    // An open strip one cell wide has no room for a loop. The message names the middle of the
    // grid, not a cell of the strip, which lies in row y = 1.
    ExpectRefusal(LevelJson({"ooooo", "ooooo", "o...o", "ooooo"}), "cell (2, 2) has no closed loop");
    ExpectRefusal(LevelJson({"Cooo", "o..o", "o..o", "oooo"}), "cell (0, 2) lies under a composite entity");
    ExpectRefusal(LevelJson({"..", ".."}), "at least one resource tile");
    ExpectRefusal(with("resourcesCount", "11"), "resourcesCount: the layout has 12 resource tiles");
    ExpectRefusal(with("legend", R"({"o": {"tile": "Rock", "level": 1}, "w": {"tile": "Rock"}})"),
                  "cell (0, 3) has no resource level");
    ExpectRefusal(with("levelOptions", "[{}]"), "cell (0, 3) has a resource level that is not among");
    ExpectRefusal(with("tiles", R"({"Rock": ["Pebble"]})"), "there is no blueprint \"Pebble\"");
    ExpectRefusal(with("balance", R"({"k": 0})"), "must give hit points above 0");

    // Pieces of 5 alone could not make up a stock such as 38; capacity 1 takes any remainder.
    const JsonValue tiers = JsonValue::Parse(R"({"allTiers": [{"Tiers": [{"Capacity": 5}]}]})");
    EXPECT_THAT([&] { JsonReader(tiers, "tiers").Read<CollectableTiers>(); },
                ThrowsMessage<DataError>(HasSubstr("capacity 1")));
}

TEST(LevelFiles, ExportedLayoutsAreImported)
{
    const TemporaryFolder folder;
    JsonValue level = LevelJson({});
    const auto exportTo = [&](const char* member, const char* items) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // ReadLevel opens it. The level holds the path in place of the data.
        std::ofstream(folder.path / member) << "{\"Items\": [" << items << "]}";
        level[member] = (folder.path / member).string();
    };
    exportTo("levelLayoutData", R"({"x": 0, "y": 3, "id": 2}, {"x": 3, "y": 3, "id": 0}, {"x": 1, "y": 0, "id": 1})");
    exportTo("resourcesLayoutData", R"({"x": 0, "y": 3, "level": 2})");
    exportTo("rotationLayoutData", R"({"x": 0, "y": 3, "forward": {"x": 1, "y": 0, "z": 0}})");

    const GridCreatorConfig config = ReadLevel(level);
    // The size comes from the highest listed coordinates, 3 and 3, plus one. Cells that are not
    // listed, such as (1, 3), become grass.
    EXPECT_EQ(config.gridSize, Vec2Int(4, 4));
    EXPECT_EQ(config.resourcesCount, 1);
    EXPECT_EQ(config.levelLayout.size(), 16u);
    EXPECT_EQ(config.TileIdAt({3, 3}), TileId::water);
    EXPECT_EQ(config.TileIdAt({1, 3}), TileId::grass);
    EXPECT_EQ(config.rotationLayout.at(0).forward, Axis::right);
    EXPECT_EQ(config.levelOptions[1].relatedBlueprints, config.tiles[2].blueprints);

    exportTo("resourcesLayoutData", R"({"x": 0, "y": 3, "level": 2}, {"x": 0, "y": 3, "level": 1})");
    ExpectRefusal(level, "resourcesLayout: cell (0, 3) is listed twice");
    // The doubled resource list is still in place, so the level layout has to be checked before
    // it.
    exportTo("levelLayoutData", R"({"x": 3, "y": 3, "id": 2}, {"x": 3, "y": 3, "id": 0})");
    ExpectRefusal(level, "levelLayout: cell (3, 3) is listed twice");
}

TEST(Blueprints, JitterACellTheSameWayEveryTimeAndPullClustersTogether)
{
    const GridCreatorConfig config = ReadLevel(LevelJson({"GGG...", "Goo...", "GGG...", "......"}));
    ResourceTileBlueprint blueprint;
    blueprint.clusterTightness = 0.25f;
    // The centre of the cell is (1.5, 2.5). Its only neighbour of the same kind is to the right,
    // which pulls it over by the tightness of 0.25.
    EXPECT_EQ(blueprint.GetTransformData({1, 2}, config).position, Vec3(1.75f, 0, 2.5f));
    EXPECT_EQ(blueprint.GetTransformData({2, 2}, config).position, Vec3(2.5f, 0, 2.5f)); // beside grass
    EXPECT_EQ(blueprint.GetTransformData({2, 2}, config).scale, Vec3(1, 1.01f, 1));

    blueprint.useRandomDirection = true;
    std::set<float> yaws;
    // Asking again must give the same turn, so the direction has to come from the cell and not
    // from a running random sequence. The 24 cells together must show all four quarter turns and
    // nothing else.
    for (Vec2Int cell : CellRange(config.gridSize)) {
        yaws.insert(blueprint.GetTransformData(cell, config).rotation.y);
        EXPECT_EQ(blueprint.GetTransformData(cell, config).rotation, blueprint.GetTransformData(cell, config).rotation);
    }
    EXPECT_EQ(yaws, (std::set<float>{0, 90, 180, 270}));
}

} // namespace
} // namespace sawline::test
