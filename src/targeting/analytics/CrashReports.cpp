/*
 * Sends errors that the game survives to the analytics suite as non-fatal errors. The other
 * reports here end in ReportCrashLog, which queues the text and then tries to deliver the queue.
 */
#include "engine/math/Random.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/analytics/EventDelivery.h"
#include "targeting/sdks/Sdks.h"

namespace sawline::AnalyticsHandler {

namespace {

constexpr size_t pieceLength = 1000;

std::string LevelText(std::optional<int> level)
{
    // A missing level leaves a gap between the arrows of the report.
    return level ? ToText(*level) : "";
}

} // namespace

void ReportCrashLog(std::string log)
{
    // The closure owns the text, since it may run after this call has returned.
    QueueForSuite([log = std::move(log)] { Sdks::Shared().analyticsSuite->LogNonFatalError(log); });
    TryLogFirebaseEvents();
}

void ReportLongCrashLog(std::string_view log)
{
    const int logId = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // A log of 2500 bytes gives pieces 0, 1 and 2 of 1000, 1000 and 500 bytes. An empty log sends
    // nothing.
    for (size_t piece = 0; piece * pieceLength < log.size(); ++piece)
        ReportCrashLog(fmt::format("LogID:{0}({1})\n {2}", logId, piece, log.substr(piece * pieceLength, pieceLength)));
}

void ReportWrongWeaponWagonsOrder(std::optional<int> firstWagonLevel, std::optional<int> secondWagonLevel,
                                  std::optional<int> thirdWagonLevel)
{
    ReportCrashLog(fmt::format("Found wrong weapon wagons order: {0} -> {1} -> {2}", LevelText(firstWagonLevel),
                               LevelText(secondWagonLevel), LevelText(thirdWagonLevel)));
}

} // namespace sawline::AnalyticsHandler
