/*
 * Checks both ways of reading described structs from JSON. JsonReader is strict: it rejects
 * unknown members and puts the file and the path to the member before the reason. FromJson is
 * lenient towards unknown members, and ToJson must then reproduce the known ones as the same text.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/JsonWriter.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

enum class Fuel { Coal, Wood };
BOOST_DESCRIBE_ENUM(Fuel, Coal, Wood)

struct Tender {
    Fuel fuel = Fuel::Coal;
    float load = 1;

    // The reader runs this on a tender it has read and puts the path before "load", which gives
    // "tenders[0].load".
    void Validate() const { Require(load > 0, "load", "must be above 0"); }
};
BOOST_DESCRIBE_STRUCT(Tender, (), (fuel, load))

struct Depot {
    int64_t stamp = 0;
    std::vector<Tender> tenders;
    std::optional<Vec2Int> cell;
};
BOOST_DESCRIBE_STRUCT(Depot, (), (stamp, tenders, cell))

TEST(Json, BrokenDataNamesTheFileTheMemberAndTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"stump": 1})", "depot.json: stump: there is no such member"},
        {R"({"stamp": 1.5})", "depot.json: stamp: expected a whole number"},
        {R"({"tenders": [{}, {"fuel": "Oil"}]})", "depot.json: tenders[1].fuel: \"Oil\" is not one of its values"},
        {R"({"tenders": [{"load": 0}]})", "depot.json: tenders[0].load: must be above 0"},
        {R"({"cell": [1]})", "depot.json: cell: expected a list of 2"},
    };
    for (const auto& [text, message] : cases) {
        const JsonValue json = JsonValue::Parse(text);
        EXPECT_THAT([&] { JsonReader(json, "depot.json").Read<Depot>(); },
                    testing::ThrowsMessage<DataError>(testing::StrEq(message)));
    }
    EXPECT_THAT([] { Assets::Load<Depot>("config/Nowhere.json"); },
                testing::ThrowsMessage<DataError>(testing::StrEq("config/Nowhere.json: the file is missing")));
    // Nesting this deep has to end in a DataError and not in an exhausted stack.
    EXPECT_THROW(JsonValue::Parse(std::string(100000, '[')), DataError);
}

TEST(Json, ASaveKeepsItsOrderAndEveryBitAndMayHoldMoreThanWeKnow)
{
    // The stamp needs more than the 53 bits of a double, so it must stay an integer all the way.
    // Fuel is written as its number, 1 for Wood, and 0.035 must not grow the extra digits of a
    // float widened to double.
    const std::string text = R"({"stamp":-8584329012345678901,"tenders":[{"fuel":1,"load":0.035}],"cell":[1,2]})";
    JsonValue json = JsonValue::Parse(text);
    json["fromALaterVersion"] = true;
    EXPECT_EQ(ToJson(FromJson<Depot>(json)).Write(), text);
}

} // namespace
} // namespace sawline::test
