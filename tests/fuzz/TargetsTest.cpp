#include "fuzz/Targets.h"

#include "fuzz/Seeds.h"
#include "playtest/ChildProcess.h"

namespace sawline::fuzz {
namespace {

void ExpectNoFinding(const Target& target, const FuzzInput& input)
{
    const playtest::ProcessEnd end = playtest::RunInChildProcess([&] {
        playtest::KillThisProcessAfter(100);
        target.run(input);
    });
    EXPECT_TRUE(end.IsSuccess()) << target.name << " ended with " << end.ToText() << WriteInput(input);
}

TEST(LongFuzzTargets, AcceptTheirSeeds)
{
    PrepareTargets();
    const FuzzInput played = PlayForSeeds(5);
    for (const Target& target : Targets())
        for (const FuzzInput& seed : target.seeds(played))
            ExpectNoFinding(target, ParseInput(WriteInput(seed)));
}

} // namespace
} // namespace sawline::fuzz
