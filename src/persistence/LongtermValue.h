#pragma once

#include "core/helpers/SavedCount.h"
#include "persistence/LongtermStore.h"

namespace sawline {

// A long-term count or flag that is read from the disk once, at its first use, and written at every Set.
template<class T>
    requires std::same_as<T, int> || std::same_as<T, bool>
class LongtermValue {
public:
    LongtermValue(Module longtermModule, std::string key, T defaultValue = {})
        : longtermModule(longtermModule), key(std::move(key)), defaultValue(defaultValue)
    {
    }

    T Get() const
    {
        if (!value) {
            if constexpr (std::same_as<T, bool>)
                value = LongtermStore::GetBool(longtermModule, key, defaultValue);
            else
                value = SavedCount(LongtermStore::GetInt(longtermModule, key, defaultValue));
        }
        return *value;
    }

    void Set(T newValue)
    {
        value = newValue;
        LongtermStore::SetInt(longtermModule, key, newValue);
    }

private:
    Module longtermModule;
    std::string key;
    T defaultValue;
    mutable std::optional<T> value;
};

} // namespace sawline
