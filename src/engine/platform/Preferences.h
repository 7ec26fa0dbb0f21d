#pragma once

#include "engine/platform/FileSystem.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sawline {

// Small values under fixed keys. They are read from the data folder once, live in memory and reach the disk with Save.
// A key that holds another type reads as absent.
class Preferences {
public:
    Preferences();
    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    // Adds one to an int, unless it is the largest.
    void Increment(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A failed write is logged and returned, and leaves the previous file; the next Save tries again.
    virtual std::optional<FileError> Save();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template<class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values;
    bool isChanged = false;
};

} // namespace sawline
