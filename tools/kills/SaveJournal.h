#pragma once

#include "engine/assets/JsonValue.h"
#include "engine/platform/DiskFileSystem.h"

namespace sawline::kills {

// The game has begun, or completed, a write of one unit: a long-term key, or the level cache with all its modules.
struct JournalEntry {
    std::string unit; // "Longterm/Inventory/GemsCount", or the level cache
    JsonValue value;  // null for a deletion
    bool isComplete = false;
};

inline constexpr auto levelCacheUnit = "Cache/Main";

// The data folder, keeping a journal of the game's saves that outlives a kill.
class JournalledFiles : public DiskFileSystem {
public:
    JournalledFiles();

    void Write(const Path& file, std::string_view bytes) override;
    void Move(const Path& from, const Path& to) override;
    void DeleteFile(const Path& file) override;
    void DeleteFolder(const Path& folder) override;

private:
    void NoteDeletion(const Path& path, const std::function<void()>& deletion);
    void Note();

    JournalEntry current;
    int stepsLeft = 0; // drafts to be put in place, or generations to be deleted
};

// Reads the journal and deletes it.
std::vector<JournalEntry> TakeJournal();

// What the game's own readers find for that unit; null for nothing.
JsonValue LoadUnit(const std::string& unit);

} // namespace sawline::kills
