/*
 * Runs the kill and soak tools at two lengths, with larger numbers in the suites named Long.
 */
#include "kills/Kills.h"
#include "soak/Soak.h"

namespace sawline {
namespace {

// Short runs of the two tools, which throw what they find.

TEST(Kills, LeaveEverySaveWholeAndTheNextStartWorking)
{
    kills::KillRepeatedly(4, 1);
}

TEST(LongKills, AlsoThoseThatComeInTheMidstOfASave)
{
    const kills::KillCounts counts = kills::KillRepeatedly(40, 2);
    // Where a kill lands is not fixed, so either count may be zero as long as one of them is not.
    EXPECT_GT(counts.inCacheSave + counts.inKeySave, 0);
}

TEST(Soak, ARichPlayerBreaksNothing)
{
    soak::Soak({.fps = 15, .seconds = 90, .longestLife = 60, .richAtLevel = 5, .finishesLevel = false});
}

// These runs leave finishesLevel at its default, unlike the short one above.
TEST(LongSoak, TheBotStillFinishesTheLevel)
{
    soak::Soak({.fps = 15, .seconds = 900, .longestLife = 300, .richAtLevel = 5});
    soak::Soak({.fps = 60, .seconds = 300, .longestLife = 120});
    soak::Soak({.fps = 144, .seconds = 120, .longestLife = 60, .richAtLevel = 1});
}

} // namespace
} // namespace sawline
