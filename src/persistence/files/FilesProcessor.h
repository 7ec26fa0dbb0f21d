#pragma once

#include "engine/assets/JsonWriter.h"
#include "persistence/files/StorageNames.h"

#include <functional>

namespace sawline {

class ModulesContainer;

// The save files. Each exists in two generations: a write moves Latest to Backup, and a read that cannot use Latest
// takes Backup. Wherever a write is cut short, the next read finds either the old or the new state. Failures throw.
namespace FilesProcessor {

void SaveCache(const ModulesContainer& cache, CacheType cacheType);
void LoadCache(ModulesContainer& cache, CacheType cacheType);
void DeleteCache(CacheType cacheType);

void SaveLongtermJson(Module longtermModule, std::string_view key, JsonValue value);
// A copy for which `accept` throws counts as unusable.
void LoadLongtermJson(Module longtermModule, std::string_view key, const std::function<void(const JsonValue&)>& accept);
bool ExistsLongterm(Module longtermModule, std::string_view key);
void DeleteLongterm(Module longtermModule, std::string_view key);

// Both generations of every cache, or of every long-term module.
void DeleteStorage(StorageType type);

template<class T>
void SaveLongterm(Module longtermModule, std::string_view key, const T& value)
{
    SaveLongtermJson(longtermModule, key, ToJson(value));
}

template<class T>
T LoadLongterm(Module longtermModule, std::string_view key)
{
    T value{};
    LoadLongtermJson(longtermModule, key, [&](const JsonValue& json) { value = FromJson<T>(json, key); });
    return value;
}

} // namespace FilesProcessor

} // namespace sawline
