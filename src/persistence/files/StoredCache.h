#pragma once

#include "persistence/cache/ModulesContainer.h"
#include "persistence/files/Group.h"

namespace sawline {

// The module files of one level cache as they lie on the disk. A save that was cut short leaves the files of the
// one before spread over Latest and Backup, so a whole save is looked for in both.
class StoredCache {
public:
    StoredCache(std::vector<ModuleMeta> slots, CacheType cacheType);
    StoredCache(const StoredCache&) = delete;
    StoredCache& operator=(const StoredCache&) = delete;

    bool HasWholeSave() const { return !wholeSave.empty(); }
    // Throws when there is no whole save.
    void Fill(ModulesContainer& cache) const;
    // Moves the whole save's files into Latest. False when one could not be moved.
    bool GatherInLatest() const;

private:
    struct ModuleFile {
        StorageState state;
        std::int64_t timeInBinary;
        std::any value;
    };
    using Save = std::vector<const ModuleFile*>; // by slot

    void ReadCopies(const ModuleMeta& slot);
    ModuleFile ReadFile(const ModuleMeta& slot, StorageState state) const;
    Save SaveMadeAt(std::int64_t timeInBinary) const;
    void ChooseSave();

    std::vector<ModuleMeta> slots;
    CacheType cacheType;
    std::vector<std::vector<ModuleFile>> copies; // by slot, the usable ones, Latest first
    std::string unusableReasons;                 // why some modules have no copy at all
    Save wholeSave;
};

} // namespace sawline
