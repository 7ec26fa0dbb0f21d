#include "targeting/remote/KestrixSave.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "targeting/remote/BaseParams.h"
#include "targeting/remote/CryptData.h"

namespace sawline::KestrixSave {

namespace {

constexpr uint8_t formatVersion = 1;

constexpr auto varsFile = "KXVars";
constexpr auto cohortFile = "KXData";
constexpr auto firstStartFile = "KXFirstStartCheck";
constexpr auto versionFile = "KXVersionHandler";
constexpr auto countryCodeFile = "KXCountryCode";
constexpr auto experimentIdFile = "KXExperimentId";

void Save(std::string_view file, const JsonValue::Object& dictionary)
{
    try {
        CryptData::Save(dictionary, file, formatVersion);
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

std::optional<JsonValue::Object> Load(std::string_view file)
{
    return CryptData::ExistsSave(file) ? std::optional(CryptData::Load(file)) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view file, std::string_view key)
{
    const std::optional<JsonValue::Object> dictionary = Load(file);
    const JsonValue* value = dictionary ? dictionary->Find(key) : nullptr;
    const std::string* text = value ? value->As<std::string>() : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

} // namespace

void SaveVersion()
{
    Save(versionFile, {{"Version", BaseParams::SdkVersion}});
}

bool ExistVersion()
{
    return CryptData::ExistsSave(versionFile);
}

void SaveFirstStart()
{
    Save(firstStartFile, {{"FirstStart", false}});
}

bool ExistFirstStart()
{
    return CryptData::ExistsSave(firstStartFile);
}

void SaveVars(const JsonValue::Object& vars)
{
    Save(varsFile, vars);
}

std::optional<JsonValue::Object> LoadVars()
{
    return Load(varsFile);
}

void SaveCohort(const std::string& cohort)
{
    Save(cohortFile, {{KXKeys::cohort, cohort}});
}

std::optional<std::string> LoadCohort()
{
    return LoadText(cohortFile, KXKeys::cohort);
}

void SaveCountryCode(const std::string& countryCode)
{
    Save(countryCodeFile, {{KXKeys::countryCode, countryCode}});
}

std::optional<std::string> LoadCountryCode()
{
    return LoadText(countryCodeFile, KXKeys::countryCode);
}

void SaveExperimentId(const std::string& experimentId)
{
    Save(experimentIdFile, {{KXKeys::experimentId, experimentId}});
}

std::optional<std::string> LoadExperimentID()
{
    return LoadText(experimentIdFile, KXKeys::experimentId);
}

void ClearSave()
{
    for (const char* file : {varsFile, cohortFile, firstStartFile, versionFile, countryCodeFile, experimentIdFile})
        CryptData::ClearSave(file);
}

} // namespace sawline::KestrixSave
