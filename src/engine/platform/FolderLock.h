#pragma once

#include <filesystem>
#include <optional>

namespace sawline {

// Keeps other processes off a folder for as long as it lives: one that asks for the same folder meanwhile is refused.
// The system lets go of it when the process ends, also when the process is killed, and a program that the process
// starts does not inherit it.
class FolderLock {
public:
    // Nothing while another holds the folder. Throws when the folder cannot be locked at all.
    static std::optional<FolderLock> TryTake(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor(descriptor) {}

    int descriptor;
};

} // namespace sawline
