#include "persistence/files/FilesProcessor.h"

#include "engine/platform/Platform.h"
#include "persistence/cache/ModuleWrapper.h"
#include "persistence/files/ExceptionsProcessor.h"
#include "persistence/files/StoredCache.h"

#include <fmt/core.h>

namespace sawline {

namespace {

using enum StorageState;
using NamedContents = OrderedMap<std::string_view, JsonValue>;

// Ticks since the year 1 began, with bit 62 marking UTC.
std::int64_t ToBinary(UtcTime time)
{
    constexpr std::chrono::sys_days firstDay = std::chrono::year(1) / 1 / 1;
    constexpr std::int64_t utcMark = std::int64_t{1} << 62;
    return (time - firstDay).count() | utcMark;
}

// No file moves until all are written in full, so a failed write costs neither generation.
void WriteGeneration(const Group& latest, const Group& backup, const NamedContents& files)
{
    try {
        for (const auto& [name, content] : files)
            latest.WriteDraft(name, content);
        for (const auto& [name, content] : files) {
            latest.TryTransfer(name, backup);
            latest.PublishDraft(name);
        }
    } catch (const FileError& error) {
        for (const auto& [name, content] : files)
            latest.DiscardDraft(name);
        ExceptionsProcessor::Process(error);
        throw;
    }
}

} // namespace

void FilesProcessor::SaveCache(const ModulesContainer& cache, CacheType cacheType)
{
    const std::int64_t timeInBinary = ToBinary(Platform::Clock().UtcNow());
    NamedContents files;
    for (const ModuleMeta& slot : cache.Meta()) {
        const ModuleWrapperMeta meta{std::string(slot.type->fullName), slot.version, timeInBinary};
        files[slot.type->Name()] = ToJson(ModuleWrapper{meta, slot.type->write(cache.GetModule(slot))});
    }

    // After a save that failed halfway, part of the last whole one lies in Backup, where this save would bury it.
    const StoredCache stored(cache.Meta(), cacheType);
    if (stored.HasWholeSave() && !stored.GatherInLatest())
        throw FileError("Could not recover from the previous save");

    WriteGeneration({Latest, cacheType}, {Backup, cacheType}, files);
}

void FilesProcessor::LoadCache(ModulesContainer& cache, CacheType cacheType)
{
    const StoredCache stored(cache.Meta(), cacheType);
    stored.Fill(cache);
    stored.GatherInLatest();
}

// In every deletion Backup goes first: left alone, it would bring an older state back.
void FilesProcessor::DeleteCache(CacheType cacheType)
{
    Group(Backup, cacheType).DeleteAll();
    Group(Latest, cacheType).DeleteAll();
}

void FilesProcessor::SaveLongtermJson(Module longtermModule, std::string_view key, JsonValue value)
{
    WriteGeneration({Latest, longtermModule}, {Backup, longtermModule}, {{key, std::move(value)}});
}

void FilesProcessor::LoadLongtermJson(Module longtermModule, std::string_view key,
                                      const std::function<void(const JsonValue&)>& accept)
{
    const Group latest(Latest, longtermModule);
    const Group backup(Backup, longtermModule);
    try {
        return accept(latest.Read(key));
    } catch (const std::runtime_error&) {
        // Backup is next.
    }

    try {
        const bool hasBackup = backup.Has(key);
        const bool isMoved = backup.TryTransfer(key, latest) && hasBackup;
        accept((isMoved ? latest : backup).Read(key));
    } catch (const std::runtime_error& cause) {
        throw DataError(
            fmt::format("Failed to load longterm file {} from latest and backup modules. {}", key, cause.what()));
    }
}

bool FilesProcessor::ExistsLongterm(Module longtermModule, std::string_view key)
{
    return Group(Latest, longtermModule).Has(key) || Group(Backup, longtermModule).Has(key);
}

void FilesProcessor::DeleteLongterm(Module longtermModule, std::string_view key)
{
    Group(Backup, longtermModule).Delete(key);
    Group(Latest, longtermModule).Delete(key);
}

void FilesProcessor::DeleteStorage(StorageType type)
{
    Platform::Files().DeleteFolder(StorageFolder(Backup, type));
    Platform::Files().DeleteFolder(StorageFolder(Latest, type));
}

} // namespace sawline
