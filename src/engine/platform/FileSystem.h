#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sawline {

// A file operation failed. The message names the path and the reason, for a full disk "No space left on device".
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files in the data folder. Paths are relative to it and cannot leave it; contents are bytes.
// Every operation that fails throws a FileError.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    virtual bool FileExists(const Path& file) const = 0;
    virtual bool FolderExists(const Path& folder) const = 0;
    virtual std::string Read(const Path& file) const = 0;
    // The names of a folder's files and folders, sorted; none when the folder is missing.
    virtual std::vector<std::string> List(const Path& folder) const = 0;

    // These two create the file but not its folder, and have closed it when they return.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    virtual void Append(const Path& file, std::string_view bytes) = 0;
    // Replaces the target, if there is one, in a single step.
    virtual void Move(const Path& from, const Path& to) = 0;
    // Creates the missing folders above it as well.
    virtual void CreateFolder(const Path& folder) = 0;
    // Deleting what does not exist is no error. A folder goes with all it holds.
    virtual void DeleteFile(const Path& file) = 0;
    virtual void DeleteFolder(const Path& folder) = 0;

    // Writes beside the file and renames, so that it holds the old or the new bytes whatever happens.
    void WriteAtomically(const Path& file, std::string_view bytes);
};

} // namespace sawline
