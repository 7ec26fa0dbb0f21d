/*
 * Keeps one record of the player for the whole run: the request fields, the country code and the
 * experiment id. It is filled on first use from the settings, the platform and the saved values,
 * and the Add functions then update it, some of them writing to the save as well. GetParams hands
 * out a copy completed for one request, while GetInfo reads the same record as texts.
 */
#include "targeting/remote/BaseParams.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "targeting/remote/KestrixCache.h"
#include "targeting/remote/KestrixSave.h"

#include <charconv>
#include <random>

#include <fmt/core.h>

namespace sawline::BaseParams {

namespace {

constexpr auto unknown = "null";
constexpr int groupCount = 100;

// The service knows neither a name nor device ids for this platform.
constexpr auto platform = "default";
constexpr auto deviceId = "6900000000000000";

struct Player {
    KXRequest data;
    std::string countryCode;
    std::string experimentId;
};

// A version 4 GUID. It must differ between runs, so it does not come from the game's seeded generator.
std::string GetRandomHash()
{
    std::random_device source;
    // Keeps the top bits of a 32-bit number: 12 bits shift by 20 and leave 0 to 4095, three
    // hexadecimal digits. The count must be from 1 to 32, since a shift by 32 is undefined.
    const auto bits = [&](int count) { return source() >> (32 - count); };
    // The literal 4 is the GUID's version. Setting 0x8000 over 14 random bits gives 8000 to bfff,
    // which marks the variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

Player Initialize()
{
    // Hash and time stay empty here and are filled in each copy by GetParams. As their keys exist
    // already, AddParam cannot set them.
    Player player{.data = {{"app", KXSettingsSO::Settings().AppName},
                           {"version", Application::Version()},
                           {"source", "organic"},
                           {"platform", platform},
                           {KXKeys::deviceId, deviceId},
                           {"device", Platform::ThisDevice().Facts().model},
                           {"sdk_version", SdkVersion},
                           {KXKeys::hash, {}},
                           {KXKeys::time, {}},
                           {KXKeys::group, GetGroupByDeviceId(deviceId)}},
                  .countryCode = KestrixSave::LoadCountryCode().value_or(unknown),
                  .experimentId = KestrixSave::LoadExperimentID().value_or(unknown)};
    // Without a saved cohort the key is left out altogether, so that AddParam can still add it
    // later.
    if (const std::optional<std::string> cohort = KestrixSave::LoadCohort())
        player.data[KXKeys::cohort] = *cohort;
    return player;
}

Player& ThePlayer()
{
    // Built once, at the first call. Values saved later reach the record through the Add
    // functions, not by loading again.
    static Player player = Initialize();
    return player;
}

} // namespace

KXRequest GetParams()
{
    KXRequest params = ThePlayer().data;
    params[KXKeys::hash] = GetRandomHash();
    params[KXKeys::time] = FormatRequestTime(Platform::Clock().LocalNow());
    return params;
}

KXInfo GetInfo()
{
    const Player& player = ThePlayer();
    // A null pointer means that no cohort has been set yet. The group needs no such check, as
    // Initialize puts it in.
    const JsonValue* cohort = player.data.Find(KXKeys::cohort);
    return {.Cohort = cohort ? FromJson<std::string>(*cohort) : unknown,
            .Group = player.data.at(KXKeys::group).Write(),
            .CountryCode = player.countryCode,
            .DeviceID = deviceId,
            .ExperimentID = player.experimentId};
}

void AddParam(const std::string& key, JsonValue value)
{
    if (!ThePlayer().data.contains(key))
        ThePlayer().data[key] = std::move(value);
}

void AddCohort(const std::string& cohort)
{
    if (!KestrixSave::LoadCohort())
        KestrixSave::SaveCohort(cohort);
    KestrixCache::AddCohort(cohort);
    // Has no effect when Initialize has already loaded a saved cohort into the data.
    AddParam(KXKeys::cohort, cohort);
}

void AddCountryCode(const std::string& countryCode)
{
    // Unlike the cohort, a newer country code replaces the old one, both here and in the save.
    ThePlayer().countryCode = countryCode;
    KestrixSave::SaveCountryCode(countryCode);
}

void AddExperimentID(const std::string& experimentId)
{
    ThePlayer().experimentId = experimentId;
    KestrixSave::SaveExperimentId(experimentId);
}

std::string GetDeviceId()
{
    return deviceId;
}

int GetGroupByDeviceId(std::string_view id)
{
    constexpr int base = 16;
    int group = 0;
    for (const char& character : id) {
        // Starts at 0 for each character because from_chars leaves it untouched when the character
        // is no hexadecimal digit.
        int digit = 0;
        std::from_chars(&character, &character + 1, digit, base);
        // Reducing at each step gives the same result as reducing the whole number, and no length
        // overflows: the largest value before the modulo is 99 × 16 + 15 = 1599. For "2b7" the
        // steps are 2, 43 and 695, which becomes 95.
        group = (group * base + digit) % groupCount;
    }
    return group;
}

} // namespace sawline::BaseParams
