/*
 * Reads and writes single values through FilesProcessor, one JSON value to a key. The typed
 * setters all end in Save and the getters in the Load template, which differ by type only in the
 * kind they name in the log. Bools take the way of the ints. Nothing is held in memory between
 * calls.
 */
#include "persistence/LongtermStore.h"

#include "core/log/LogSystem.h"

#include <fmt/core.h>

namespace sawline {

bool LongtermStore::HasKey(Module longtermModule, std::string_view key)
{
    return FilesProcessor::ExistsLongterm(longtermModule, key);
}

void LongtermStore::DeleteKey(Module longtermModule, std::string_view key)
{
    try {
        FilesProcessor::DeleteLongterm(longtermModule, key);
    } catch (const std::runtime_error&) {
        // The caller gets no sign of the failure, so the key may still exist afterwards.
        LogSystem::Log(fmt::format("[Persistence] Failed to delete longterm data with key {}", key),
                       LogCategory::Persistance);
    }
}

void LongtermStore::SetInt(Module longtermModule, std::string_view key, int value)
{
    Save(longtermModule, key, value, "int data");
}

int LongtermStore::GetInt(Module longtermModule, std::string_view key, int defaultValue)
{
    return Load(longtermModule, key, defaultValue, "int data");
}

void LongtermStore::SetBool(Module longtermModule, std::string_view key, bool value)
{
    // LongtermValue relies on this form: it writes its flags with SetInt and reads them with
    // GetBool.
    SetInt(longtermModule, key, value ? 1 : 0);
}

bool LongtermStore::GetBool(Module longtermModule, std::string_view key, bool defaultValue)
{
    // A missing key is caught before GetInt is asked, so GetInt's 0 does not replace the default:
    // with a default of true, a key that was never stored gives true.
    return HasKey(longtermModule, key) ? GetInt(longtermModule, key, 0) == 1 : defaultValue;
}

void LongtermStore::SetFloat(Module longtermModule, std::string_view key, float value)
{
    Save(longtermModule, key, value, "float data");
}

float LongtermStore::GetFloat(Module longtermModule, std::string_view key, float defaultValue)
{
    return Load(longtermModule, key, defaultValue, "float data");
}

void LongtermStore::SetString(Module longtermModule, std::string_view key, const std::string& value)
{
    Save(longtermModule, key, value, "string data");
}

std::string LongtermStore::GetString(Module longtermModule, std::string_view key, std::string defaultValue)
{
    return Load(longtermModule, key, std::move(defaultValue), "string data");
}

void LongtermStore::Save(Module longtermModule, std::string_view key, JsonValue value, std::string_view kind)
{
    try {
        FilesProcessor::SaveLongtermJson(longtermModule, key, std::move(value));
    } catch (const std::runtime_error&) {
        LogSystem::Log(fmt::format("[Persistence] Failed to save longterm {} with key {}", kind, key),
                       LogCategory::Persistance);
    }
}

// Load calls this when reading throws, with the default already turned into text. A key that does
// not exist gives the default without a line in the log.
void LongtermStore::LogLoadFailure(std::string_view key, std::string_view kind, std::string_view defaultValue)
{
    LogSystem::Log(
        fmt::format("[Persistence] Failed to load longterm {} with key {}. Default value {} will be returned", kind,
                    key, defaultValue),
        LogCategory::Persistance);
}

} // namespace sawline
