/*
 * Keeps settings in memory as ints, floats or strings and stores them as one JSON file. The
 * constructor loads the file, the getters and setters work on memory alone, and Save writes
 * everything back if something has changed since the last successful save.
 */
#include "engine/platform/Preferences.h"

#include "engine/assets/JsonValue.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <fmt/core.h>

namespace sawline {
namespace {

// One JSON object. A float is always written with a fraction, which tells it from an int.
constexpr std::string_view fileName = "Preferences.json";

} // namespace

Preferences::Preferences()
{
    // Nothing is taken from a file that does not parse, and the file itself stays until the next
    // Save that has something to write.
    try {
        if (Platform::Files().FileExists(fileName))
            Load();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The preferences cannot be read and start afresh: {}", error.what()));
    }
}

// A value of another type counts as missing: after SetFloat, GetInt returns its fallback.
template<class T>
T Preferences::Get(std::string_view key, T fallback) const
{
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool Preferences::HasKey(std::string_view key) const
{
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const
{
    return Get(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value)
{
    Set(key, std::move(value));
}

void Preferences::Increment(std::string_view key)
{
    // Capped before the addition, so that 2147483647 stays as it is and does not overflow.
    Set(key, std::min(GetInt(key), std::numeric_limits<int>::max() - 1) + 1);
}

void Preferences::DeleteKey(std::string_view key)
{
    // Keeps an earlier unsaved change marked even when this key did not exist.
    isChanged |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    values.clear();
    isChanged = true;
}

std::optional<FileError> Preferences::Save()
{
    if (!isChanged)
        return std::nullopt;

    JsonValue stored = JsonValue::Object();
    // Each value goes in with its own type, on which Load relies to tell them apart.
    for (const auto& entry : values)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    try {
        Platform::Files().WriteAtomically(fileName, stored.Write(JsonValue::Layout::Indented));
        // Reached only when the write succeeded, so after a failure the next Save tries again.
        isChanged = false;
        return std::nullopt;
    } catch (const FileError& error) {
        Log::Warning(fmt::format("The preferences were not saved: {}", error.what()));
        return error;
    }
}

void Preferences::Load()
{
    const JsonValue stored = JsonValue::Parse(Platform::Files().Read(fileName));
    const auto* members = stored.As<JsonValue::Object>();
    if (!members)
        throw DataError("the file holds no object");
    // Values of other kinds, such as nested objects, are skipped and so disappear from the file at
    // the next write. The same goes for a number too large for a float, such as 1e300.
    for (const auto& [key, value] : *members) {
        if (const auto* whole = value.As<int64_t>())
            values[key] = static_cast<int>(*whole);
        else if (const auto* number = value.As<double>(); number && std::isfinite(static_cast<float>(*number)))
            values[key] = static_cast<float>(*number);
        else if (const auto* text = value.As<std::string>())
            values[key] = *text;
    }
}

// The new value may have another type than the old one, which it then replaces.
void Preferences::Set(std::string_view key, Value value)
{
    // Some keys are set every frame, so a known key must not allocate.
    if (const auto entry = values.find(key); entry != values.end())
        entry->second = std::move(value);
    else
        values.emplace(key, std::move(value));
    // Set even when the value is the same as before.
    isChanged = true;
}

} // namespace sawline
