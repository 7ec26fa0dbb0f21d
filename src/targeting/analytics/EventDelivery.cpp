/*
 * Turns a report into a call to product analytics now and a closure for the suite later. Report
 * sends the event to product analytics, flushes, queues the same event for the suite and then
 * tries the queue. The queue is first in, first out and lives only in memory. It is emptied by
 * TryLogFirebaseEvents alone, so a push needs such a call after it.
 */
#include "targeting/analytics/EventDelivery.h"

#include "core/scenes/SceneLoader.h"
#include "engine/platform/Platform.h"
#include "progression/levels/LevelNamesProvider.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"
#include "targeting/remote/Kestrix.h"
#include "targeting/remote/KestrixSetup.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/startup/FirebaseManager.h"

#include <queue>

namespace sawline::AnalyticsHandler {

namespace {

std::queue<std::function<void()>> firebaseEventsQueue;

JsonValue::Object ReadNow(const Parameters& parameters)
{
    JsonValue::Object values;
    for (const auto& [name, value] : parameters) {
        const Late* late = std::get_if<Late>(&value);
        values[name] = late ? late->read() : std::get<JsonValue>(value);
    }
    return values;
}

} // namespace

void Report(const char* name, const Parameters& parameters)
{
    SendToProductAnalytics(name, parameters);
    FlushProductAnalytics();
    QueueForSuite(name, parameters);
    TryLogFirebaseEvents();
}

void SendToProductAnalytics(const char* name, const Parameters& parameters)
{
    Sdks::Shared().productAnalytics->ReportEvent(name,
                                                 parameters.empty() ? "" : JsonValue(ReadNow(parameters)).Write());
}

void FlushProductAnalytics()
{
    Sdks::Shared().productAnalytics->SendEventsBuffer();
}

// The closure owns the parameters but keeps the event's name and the keys as bare pointers, so
// these must outlive the wait, as string literals do. Plain values stay as they were at the
// report; a Late is read when the closure runs.
void QueueForSuite(const char* name, Parameters parameters)
{
    QueueForSuite([name, parameters = std::move(parameters)] {
        JsonValue::Object values = ReadNow(parameters);
        for (auto& [key, value] : values)
            if (const bool* flag = value.As<bool>())
                value = ToText(*flag);
        values["experiment_id"] = Kestrix::Info().ExperimentID;
        // Instance needs no check here, because the loop in TryLogFirebaseEvents tests it before
        // each call.
        FirebaseManager::Instance->LogEvent(name, std::move(values));
    });
}

void QueueForSuite(std::function<void()> send)
{
    firebaseEventsQueue.push(std::move(send));
}

void TryLogFirebaseEvents()
{
    while (FirebaseManager::Instance && KestrixSetup::isInitialized && !firebaseEventsQueue.empty()) {
        // Taken out and popped before the call, so a send that queues or tries again cannot meet
        // itself at the front.
        const std::function<void()> send = std::move(firebaseEventsQueue.front());
        firebaseEventsQueue.pop();
        send();
    }
}

JsonValue LevelName()
{
    return LevelNamesProvider::GetLevelId(SceneLoader::ClampSceneIndex(LevelTracker::ActiveLevel()) - 1);
}

JsonValue LevelLoop()
{
    return LevelTracker::ActiveLoop();
}

JsonValue IsNetworkReachable()
{
    return Platform::Network().IsReachable();
}

float GlobalProgress()
{
    // Without a tracker, active level 5 gives 4.0.
    return ProgressTracker::HasInstance() ? ProgressTracker::Instance->GlobalProgress()
                                          : static_cast<float>(LevelTracker::ActiveLevel() - 1);
}

} // namespace sawline::AnalyticsHandler
