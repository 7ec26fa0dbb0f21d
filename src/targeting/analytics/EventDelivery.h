#pragma once

#include "engine/assets/JsonValue.h"

#include <functional>

// How the reports reach the services. Product analytics gets an event at once. The analytics suite gets it through a
// queue, which opens when the suite's manager exists and the remote configuration has answered or failed.
namespace sawline::AnalyticsHandler {

// A value that each service reads when it gets the event.
struct Late {
    JsonValue (*read)();
};

struct Parameter {
    const char* name;
    std::variant<JsonValue, Late> value;
};
using Parameters = std::vector<Parameter>;

// The usual report: the same event to both services, then a flush and a try of the queue.
void Report(const char* name, const Parameters& parameters = {});

void SendToProductAnalytics(const char* name, const Parameters& parameters);
void FlushProductAnalytics();
// The suite gets flags as texts, and the experiment's id after the other parameters.
void QueueForSuite(const char* name, Parameters parameters);
void QueueForSuite(std::function<void()> send);
void TryLogFirebaseEvents();

// What many events carry.
JsonValue LevelName();
JsonValue LevelLoop();
JsonValue IsNetworkReachable();
// Outside a level, that of the active level's beginning.
float GlobalProgress();

} // namespace sawline::AnalyticsHandler
