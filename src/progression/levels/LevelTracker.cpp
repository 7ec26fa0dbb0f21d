/*
 * Stores the active level and derives the loop from it. Starting a level, whether by the first
 * read or by a set, also reports it to analytics.
 */
#include "progression/levels/LevelTracker.h"

#include "engine/math/Math.h"
#include "persistence/LongtermValue.h"
#include "progression/levels/LevelNamesProvider.h"
#include "progression/levels/TimeTracker.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

namespace {

constexpr int noLevelYet = 0;
constexpr auto activeLoopBeforeMigrationKey = "activeLoopBeforeMigration";

LongtermValue<int> activeLevel(Module::UserMetrics, "activeLevel", noLevelYet);

} // namespace

int LevelTracker::ActiveLevel()
{
    if (activeLevel.Get() == noLevelYet) {
        // Stored before the report, so that a read of the active level during it finds 1 and
        // doesn't start the level again.
        activeLevel.Set(1);
        AnalyticsHandler::ReportLevelStart();
    }
    return activeLevel.Get();
}

void LevelTracker::SetActiveLevel(int level)
{
    activeLevel.Set(level);
    AnalyticsHandler::ReportLevelStart();
    TimeTracker::ResetTimer();
}

int LevelTracker::ActiveLoop()
{
    // With 15 names, level 15 gives 14 / 15, floored to 0, hence loop 1; level 16 gives 15 / 15,
    // hence loop 2.
    return FloorToInt((ActiveLevel() - 1.0) / LevelNamesProvider::LevelNames.size()) + 1;
}

int LevelTracker::ActiveLoopBeforeMigration()
{
    return LongtermStore::GetInt(Module::UserMetrics, activeLoopBeforeMigrationKey, 1);
}

void LevelTracker::SetActiveLoopBeforeMigration(int loop)
{
    LongtermStore::SetInt(Module::UserMetrics, activeLoopBeforeMigrationKey, loop);
}

} // namespace sawline
