/*
 * Runs the targets without libFuzzer, on their own seeds and on inputs that once led to a finding.
 * Each input goes through ExpectNoFinding, which runs it in a child process with a time limit and
 * fails if that process does not end well.
 */
#include "fuzz/Targets.h"

#include "fuzz/Replies.h"
#include "fuzz/Seeds.h"
#include "playtest/ChildProcess.h"

namespace sawline::fuzz {
namespace {

void ExpectNoFinding(const Target& target, const FuzzInput& input)
{
    // Even a target that does not start the game gets a child here, so that a crash fails this one
    // check and the remaining inputs still run.
    const playtest::ProcessEnd end = playtest::RunInChildProcess([&] {
        playtest::KillThisProcessAfter(100);
        target.run(input);
    });
    // The whole input is printed, so that a failure can be repeated from the log.
    EXPECT_TRUE(end.IsSuccess()) << target.name << " ended with " << end.ToText() << WriteInput(input);
}

TEST(LongFuzzTargets, AcceptTheirSeeds)
{
    PrepareTargets();
    const FuzzInput played = PlayForSeeds(5);
    // Each seed is written and parsed once more, because that is the form in which the fuzzer
    // passes it on.
    for (const Target& target : Targets())
        for (const FuzzInput& seed : target.seeds(played))
            ExpectNoFinding(target, ParseInput(WriteInput(seed)));
}

// What the fuzzer has found, each cut down to the contents that matter.
struct Finding {
    std::string_view name;
    std::string_view target;
    FuzzInput input;
};

std::string Key(std::string_view moduleAndKey)
{
    // "UserMetrics/activeLevel" becomes "Latest/Longterm/UserMetrics/activeLevel.txt".
    return fmt::format("Latest/Longterm/{}.txt", moduleAndKey);
}

// Gives bare values under the names that RunLevelCache looks up and wraps, so it suits the "cache"
// target.
FuzzInput CacheWith(const std::string& train, const std::string& environment)
{
    return {{":Inventory", "{}"}, {":EconomyState", "{}"}, {":TrainState", train}, {":EnvironmentState", environment}};
}

const Finding findings[] = {
    {"LevelBelowOne", "progress", {{Key("UserMetrics/activeLevel"), "-2"}}},
    {"CountsBelowZero",
     "progress",
     {{Key("Inventory/LootboxKeyCount"), "-1000"},
      {Key("Inventory/NitroFuel"), "-0.5"},
      {Key("Inventory/BlueprintsCollection"), R"({"b": [{"type": 0, "amount": -1}]})"}}},
    {"PreferencesAtTheirLimits",
     "progress",
     {{"Preferences.json", R"({"SessionNumber": 2147483647, "TimestampTimer": 3e38, "adDelayKey": -1e39})"}}},
    {"BillionsOfCollectables", "cache",
     CacheWith(R"({"cargoWagonState": {"collectablesCount": 2147483647, "collectablesTotalPrice": 1.7e308}})",
               R"({"collectablesOnTrack": {"count": 2147483647, "totalPrice": 1.7e308}})")},
    {"InfiniteWagonWeight", "services", {{configReply, R"({"hash": "$hash", "vars": {"wagonWeight": 1e39}})"}}},
};

class FuzzFinding : public testing::TestWithParam<Finding> {};

TEST_P(FuzzFinding, StaysMended)
{
    PrepareTargets();
    ExpectNoFinding(TargetNamed(GetParam().target), GetParam().input);
}

// The finding's name becomes part of the test's name, as in StaysMended/LevelBelowOne. It
// therefore has to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FuzzFinding, testing::ValuesIn(findings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sawline::fuzz
