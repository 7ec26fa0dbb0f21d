/*
 * Declares the file system that works on a real folder, with one private helper that keeps paths
 * inside it and one that does the writing.
 */
#pragma once

#include "engine/platform/FileSystem.h"

namespace sawline {

// The real files under one folder.
class DiskFileSystem : public FileSystem {
public:
    explicit DiskFileSystem(Path root);

    bool FileExists(const Path& file) const override;
    bool FolderExists(const Path& folder) const override;
    std::string Read(const Path& file) const override;
    std::vector<std::string> List(const Path& folder) const override;

    void Write(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void Move(const Path& from, const Path& to) override;
    void CreateFolder(const Path& folder) override;
    void DeleteFile(const Path& file) override;
    void DeleteFolder(const Path& folder) override;

private:
    // Throws a FileError for an absolute path or one that climbs out of the root.
    Path Resolve(const Path& path) const;
    // The mode is that of fopen.
    void Store(const Path& file, std::string_view bytes, const char* mode);

    Path root;
};

} // namespace sawline
