#pragma once

#include "engine/assets/JsonValue.h"

// The six state files of the remote-configuration client. One that cannot be read counts as absent, and a failed write
// is logged and leaves the file as it was.
namespace sawline::KestrixSave {

void SaveVersion();
bool ExistVersion();

void SaveFirstStart();
bool ExistFirstStart();

void SaveVars(const JsonValue::Object& vars);
std::optional<JsonValue::Object> LoadVars();

void SaveCohort(const std::string& cohort);
std::optional<std::string> LoadCohort();

void SaveCountryCode(const std::string& countryCode);
std::optional<std::string> LoadCountryCode();

void SaveExperimentId(const std::string& experimentId);
std::optional<std::string> LoadExperimentID();

void ClearSave();

} // namespace sawline::KestrixSave
