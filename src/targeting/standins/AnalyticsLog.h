#pragma once

#include "engine/assets/JsonValue.h"

// Where the stand-ins put the events that would leave the machine: one JSON object a line, with the members "service",
// "name" and "parameters". A log that grows past its limit loses its older half.
namespace sawline::AnalyticsLog {

inline constexpr auto fileName = "analytics.jsonl";

// An event that cannot be written is dropped.
void Append(std::string_view service, std::string_view name, JsonValue parameters = JsonValue::Object());

} // namespace sawline::AnalyticsLog
