#pragma once

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Platform.h"

namespace sawline::test {

// The real data folder, with a hook before every operation that changes it: `Platform::Replace<InterceptedFiles>()`.
// The hook may throw. A write whose hook throws leaves half its bytes behind, as a full disk does.
class InterceptedFiles : public DiskFileSystem {
public:
    InterceptedFiles() : DiskFileSystem(Platform::DataFolder()) {}

    std::function<void(const Path&)> beforeChange = [](const Path&) {};

    [[noreturn]] static void FailAsFullDisk(const Path& path)
    {
        throw FileError("Could not write " + path.string() + ": No space left on device");
    }

    void Write(const Path& file, std::string_view bytes) override
    {
        DiskFileSystem::Write(file, "");
        Append(file, bytes);
    }
    void Append(const Path& file, std::string_view bytes) override
    {
        DiskFileSystem::Append(file, bytes.substr(0, bytes.size() / 2));
        beforeChange(file);
        DiskFileSystem::Append(file, bytes.substr(bytes.size() / 2));
    }
    void Move(const Path& from, const Path& to) override
    {
        beforeChange(to);
        DiskFileSystem::Move(from, to);
    }
    void CreateFolder(const Path& folder) override
    {
        beforeChange(folder);
        DiskFileSystem::CreateFolder(folder);
    }
    void DeleteFile(const Path& file) override
    {
        beforeChange(file);
        DiskFileSystem::DeleteFile(file);
    }
    void DeleteFolder(const Path& folder) override
    {
        beforeChange(folder);
        DiskFileSystem::DeleteFolder(folder);
    }
};

} // namespace sawline::test
