/*
 * Records what the game is about to save and what it has finished saving, so that the state after
 * a kill can be judged. A save goes to drafts that are then moved into place; stepsLeft counts the
 * drafts or deletions still open, and a unit's entry is complete when it returns to zero.
 * TakeJournal reads the entries back, and LoadUnit gives the values on disk in the same shape for
 * comparison.
 */
#include "kills/SaveJournal.h"

#include "engine/platform/Platform.h"
#include "persistence/cache/Cache.h"
#include "persistence/files/FilesProcessor.h"
#include "persistence/files/Scrambler.h"

#include <sstream>

namespace sawline::kills {

BOOST_DESCRIBE_STRUCT(JournalEntry, (), (unit, value, isComplete))

namespace {

// Lies outside Latest and Backup, so UnitOf gives none for it and the journal never records
// itself.
constexpr auto journalFile = "journal.jsonl";
constexpr int generations = 2;

// None for a path that is no save.
std::optional<std::string> UnitOf(std::filesystem::path path)
{
    const std::string name = path.replace_extension();
    if (!name.starts_with("Latest/") && !name.starts_with("Backup/"))
        return std::nullopt;
    // Both generations give the same unit: "Latest/Longterm/Inventory/GemsCount.tmp" becomes
    // "Longterm/Inventory/GemsCount". Each module file of the level cache becomes "Cache/Main".
    const std::string unit = name.substr(name.find('/') + 1);
    return unit.starts_with(levelCacheUnit) ? levelCacheUnit : unit;
}

JsonValue LoadLevelCache()
{
    Cache cache;
    FilesProcessor::LoadCache(cache, CacheType::Main);
    JsonValue modules;
    // The keys must equal the file stems that Write records, or the comparison fails.
    for (const ModuleMeta& slot : cache.Meta())
        modules[std::string(slot.type->Name())] = slot.type->write(cache.GetModule(slot));
    return modules;
}

} // namespace

JournalledFiles::JournalledFiles() : DiskFileSystem(Platform::DataFolder()) {}

void JournalledFiles::Write(const Path& file, std::string_view bytes)
{
    // The first draft opens a new entry and further ones add their module to it. All drafts of a
    // cache save must therefore be written before the first is moved.
    if (const std::optional<std::string> unit = UnitOf(file)) {
        if (stepsLeft++ == 0)
            current = {*unit};
        JsonValue content = JsonValue::Parse(Scramble(bytes));
        if (unit == levelCacheUnit)
            current.value[file.stem()] = content["value"];
        else
            current.value = content;
        // Noted before the disk is touched: after a kill in between, the entry is unfinished and
        // the old value still passes.
        Note();
    }
    DiskFileSystem::Write(file, bytes);
}

void JournalledFiles::Move(const Path& from, const Path& to)
{
    // Moved first and noted after, so that an entry is never called complete before its last draft
    // is in place.
    DiskFileSystem::Move(from, to);
    if (UnitOf(from) && from.extension() == ".tmp" && --stepsLeft == 0)
        Note();
}

void JournalledFiles::DeleteFile(const Path& file)
{
    NoteDeletion(file, [&] { DiskFileSystem::DeleteFile(file); });
}

void JournalledFiles::DeleteFolder(const Path& folder)
{
    NoteDeletion(folder, [&] { DiskFileSystem::DeleteFolder(folder); });
}

void JournalledFiles::NoteDeletion(const Path& path, const std::function<void()>& deletion)
{
    std::optional<std::string> unit = UnitOf(path);
    if (!unit)
        return deletion();
    // The first deletion opens an entry with a null value and two steps; the second, of the other
    // generation, brings the count from 1 to 0 and completes it.
    if (stepsLeft == 0) {
        current = {unit == "Cache" ? levelCacheUnit : *unit};
        stepsLeft = generations;
        Note();
    }
    deletion();
    if (--stepsLeft == 0)
        Note();
}

void JournalledFiles::Note()
{
    current.isComplete = stepsLeft == 0;
    Append(journalFile, ToJson(current).Write() + "\n");
}

std::vector<JournalEntry> TakeJournal()
{
    FileSystem& files = Platform::Files();
    std::istringstream lines(files.FileExists(journalFile) ? files.Read(journalFile) : "");
    files.DeleteFile(journalFile);
    // Dropping a cut line loses nothing: a cut opening means the disk was not yet touched, and a
    // cut completion leaves the unfinished entry before it.
    std::vector<JournalEntry> entries;
    // The kill may have cut the last line short.
    for (std::string line; std::getline(lines, line) && !lines.eof();)
        entries.push_back(FromJson<JournalEntry>(JsonValue::Parse(line)));
    return entries;
}

JsonValue LoadUnit(const std::string& unit)
try {
    if (unit == levelCacheUnit)
        return LoadLevelCache();
    const std::filesystem::path path = unit;
    return FilesProcessor::LoadLongterm<JsonValue>(ParseEnum<Module>(path.parent_path().filename().string()).value(),
                                                   path.filename().string());
} catch (const DataError&) {
    return {};
}

} // namespace sawline::kills
