#pragma once

#include "engine/assets/JsonValue.h"
#include "engine/platform/Platform.h"
#include "targeting/standins/AnalyticsLog.h"

#include <sstream>

namespace sawline::test {

// What that service has been sent, as `name {parameters}`, of the events whose name begins that way.
inline std::vector<std::string> LoggedEvents(std::string_view service, std::string_view namePrefix = "")
{
    std::vector<std::string> events;
    std::istringstream log(Platform::Files().Read(AnalyticsLog::fileName));
    for (std::string line; std::getline(log, line);) {
        JsonValue event = JsonValue::Parse(line);
        const std::string name = *event["name"].As<std::string>();
        if (event["service"] == JsonValue(service) && name.starts_with(namePrefix))
            events.push_back(name + " " + event["parameters"].Write());
    }
    return events;
}

} // namespace sawline::test
