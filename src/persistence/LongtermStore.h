#pragma once

#include "engine/scene/TypeName.h"
#include "persistence/files/FilesProcessor.h"

namespace sawline {

// Values that outlast a level, one file to a key. Every call goes to the disk and none throws: a failure is logged,
// and a read then gives the default. A key has to be a valid file name.
class LongtermStore {
public:
    static bool HasKey(Module longtermModule, std::string_view key);
    static void DeleteKey(Module longtermModule, std::string_view key);

    static void SetInt(Module longtermModule, std::string_view key, int value);
    static int GetInt(Module longtermModule, std::string_view key, int defaultValue);

    // Stored as an int, of which only 1 is true.
    static void SetBool(Module longtermModule, std::string_view key, bool value);
    static bool GetBool(Module longtermModule, std::string_view key, bool defaultValue);

    static void SetFloat(Module longtermModule, std::string_view key, float value);
    static float GetFloat(Module longtermModule, std::string_view key, float defaultValue);

    static void SetString(Module longtermModule, std::string_view key, const std::string& value);
    static std::string GetString(Module longtermModule, std::string_view key, std::string defaultValue);

    // Any record that has a JSON form.
    template<class T>
    static void SetGeneric(Module longtermModule, std::string_view key, const T& value)
    {
        Save(longtermModule, key, ToJson(value), "data of type " + TypeName(typeid(T)));
    }

    template<class T>
    static T GetGeneric(Module longtermModule, std::string_view key, T defaultValue)
    {
        return Load(longtermModule, key, std::move(defaultValue), "data of type " + TypeName(typeid(T)));
    }

private:
    // `kind` names the value in the log.
    static void Save(Module longtermModule, std::string_view key, JsonValue value, std::string_view kind);
    static void LogLoadFailure(std::string_view key, std::string_view kind, std::string_view defaultValue);

    template<class T>
    static T Load(Module longtermModule, std::string_view key, T defaultValue, std::string_view kind)
    {
        try {
            if (HasKey(longtermModule, key))
                return FilesProcessor::LoadLongterm<T>(longtermModule, key);
        } catch (const std::runtime_error&) {
            if constexpr (std::is_same_v<T, std::string>)
                LogLoadFailure(key, kind, defaultValue);
            else if constexpr (std::is_arithmetic_v<T>)
                LogLoadFailure(key, kind, ToText(defaultValue));
            else
                LogLoadFailure(key, kind, ToJson(defaultValue).Write());
        }
        return defaultValue;
    }
};

} // namespace sawline
