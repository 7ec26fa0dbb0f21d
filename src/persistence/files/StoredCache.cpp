#include "persistence/files/StoredCache.h"

#include "persistence/cache/MigrationHandler.h"

namespace sawline {

namespace {

constexpr auto incompatibleModules = "Loaded modules are incompatible with cache.";

} // namespace

StoredCache::StoredCache(std::vector<ModuleMeta> slots, CacheType cacheType)
    : slots(std::move(slots)), cacheType(cacheType)
{
    for (const ModuleMeta& slot : this->slots)
        ReadCopies(slot);
    ChooseSave();
}

void StoredCache::Fill(ModulesContainer& cache) const
{
    if (!unusableReasons.empty())
        throw DataError("Failed to load cache from latest and backup modules." + unusableReasons);
    if (!HasWholeSave())
        throw DataError(incompatibleModules);
    for (const ModuleMeta& slot : slots)
        cache.SetModule(slot, wholeSave[slot.id]->value);
}

bool StoredCache::GatherInLatest() const
{
    const Group latest(StorageState::Latest, cacheType);
    const Group backup(StorageState::Backup, cacheType);
    return std::ranges::all_of(slots, [&](const ModuleMeta& slot) {
        return wholeSave[slot.id]->state == StorageState::Latest || backup.TryTransfer(slot.type->Name(), latest);
    });
}

void StoredCache::ReadCopies(const ModuleMeta& slot)
{
    std::vector<ModuleFile>& usable = copies.emplace_back();
    std::string failures;
    for (const StorageState state : {StorageState::Latest, StorageState::Backup}) {
        try {
            usable.push_back(ReadFile(slot, state));
        } catch (const std::runtime_error& error) {
            failures += std::string(" ") + error.what();
        }
    }
    if (usable.empty())
        unusableReasons += failures;
}

StoredCache::ModuleFile StoredCache::ReadFile(const ModuleMeta& slot, StorageState state) const
{
    auto wrapper = FromJson<ModuleWrapper>(Group(state, cacheType).Read(slot.type->Name()));
    MigrationHandlersLibrary::BringUpToDate(wrapper);
    if (wrapper.meta.type != slot.type->fullName || wrapper.meta.version != slot.version)
        throw DataError(incompatibleModules);
    return {state, wrapper.meta.timeInBinary, slot.type->read(wrapper.value)};
}

// Empty unless every module has a file of that time.
StoredCache::Save StoredCache::SaveMadeAt(std::int64_t timeInBinary) const
{
    Save save;
    for (const std::vector<ModuleFile>& usable : copies) {
        const auto file = std::ranges::find(usable, timeInBinary, &ModuleFile::timeInBinary);
        if (file == usable.end())
            return {};
        save.push_back(&*file);
    }
    return save;
}

// The device's clock can be set back, so the newer of two whole saves is known by having more files in Latest.
void StoredCache::ChooseSave()
{
    const auto filesInLatest = [](const Save& save) {
        return std::ranges::count(save, StorageState::Latest, &ModuleFile::state);
    };
    for (const ModuleFile& firstModule : copies.front()) {
        Save save = SaveMadeAt(firstModule.timeInBinary);
        if (!HasWholeSave() || filesInLatest(save) > filesInLatest(wholeSave))
            wholeSave = std::move(save);
    }
}

} // namespace sawline
