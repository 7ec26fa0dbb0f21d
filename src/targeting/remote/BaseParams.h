#pragma once

#include "targeting/remote/KXRequest.h"

namespace sawline {

// The player's place in the experiments. What has not arrived yet reads "null".
struct KXInfo {
    std::string Cohort;
    std::string Group;
    std::string CountryCode;
    std::string DeviceID;
    std::string ExperimentID;
};

// What every request says about the player. It is gathered on first use.
namespace BaseParams {

inline constexpr auto SdkVersion = "1.2.6";

// A copy with a new hash and the current time.
KXRequest GetParams();
KXInfo GetInfo();

// Does nothing when the key is there already.
void AddParam(const std::string& key, JsonValue value);
// The first cohort that is ever stored stays the player's; only the queued requests take a later one.
void AddCohort(const std::string& cohort);
void AddCountryCode(const std::string& countryCode);
void AddExperimentID(const std::string& experimentId);

std::string GetDeviceId();
// The id as a hexadecimal number, modulo 100. Any other character counts as the digit 0.
int GetGroupByDeviceId(std::string_view id);

} // namespace BaseParams

} // namespace sawline
