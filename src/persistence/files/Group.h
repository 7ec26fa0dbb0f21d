#pragma once

#include "engine/assets/JsonValue.h"
#include "persistence/files/StorageNames.h"

#include <filesystem>

namespace sawline {

// One folder of save files, such as Latest/Cache/Main. Files go by their name without the ending, and hold scrambled
// JSON. Whatever fails throws, unless it says otherwise.
class Group {
public:
    Group(StorageState state, CacheType cacheType);
    Group(StorageState state, Module longtermModule);

    bool Has(std::string_view name) const;
    JsonValue Read(std::string_view name) const;
    void Delete(std::string_view name) const;
    void DeleteAll() const;

    // A file is first written in full under another ending, which no load looks at, and then put in its place.
    void WriteDraft(std::string_view name, const JsonValue& content) const;
    void PublishDraft(std::string_view name) const;
    void DiscardDraft(std::string_view name) const noexcept;

    // Moves the file, if it exists, over its namesake in the target. A failure is reported, and gives false.
    bool TryTransfer(std::string_view name, const Group& target) const;

    // The folder's name in the log.
    std::string ToText() const;

private:
    void Transfer(std::string_view name, const Group& target) const;
    std::filesystem::path FileOf(std::string_view name) const;
    std::filesystem::path DraftOf(std::string_view name) const;

    StorageState state;
    std::filesystem::path folder;
};

// The folder that holds all of one generation's cache or long-term groups.
std::filesystem::path StorageFolder(StorageState state, StorageType type);

} // namespace sawline
