#pragma once

#include "engine/assets/JsonValue.h"
#include "engine/platform/WallClock.h"

namespace sawline {

// A request to the remote-configuration service: a flat object whose members keep their order.
using KXRequest = JsonValue::Object;

// The members that more than one piece of the client knows.
namespace KXKeys {
inline constexpr auto deviceId = "device_id";
inline constexpr auto hash = "hash";
inline constexpr auto time = "time"; // of its creation; kept in the queue but not sent
inline constexpr auto group = "group";
inline constexpr auto cohort = "cohort";
inline constexpr auto eventId = "event_id";
inline constexpr auto delay = "delay"; // marks a request that had to wait
inline constexpr auto countryCode = "country_code";
inline constexpr auto experimentId = "experiment_id";
} // namespace KXKeys

// The cohorts that keep the game's own values. A player whose very first request fails joins the second for good.
namespace KXCohorts {
inline constexpr auto control = "control";
inline constexpr auto forcedControl = "forced_control";
} // namespace KXCohorts

// As in "12/18/2026 07:06:26".
std::string FormatRequestTime(LocalTime time);
// None when the request has no time that can be read.
std::optional<LocalTime> CreationTimeOf(const KXRequest& request);

} // namespace sawline
