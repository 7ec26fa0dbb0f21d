/*
 * Carries out file operations on the real disk. Each operation turns its relative path into a full
 * one through Resolve, makes the call, and lets ThrowIfFailed turn an error code into a FileError
 * that names the path as the caller gave it. Write and Append differ only in the mode that they
 * hand to Store.
 */
#include "engine/platform/DiskFileSystem.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace sawline {
namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The process never leaves the "C" locale, so the reason is in English whatever the player's language.
void ThrowIfFailed(std::error_code error, std::string_view action, const fs::path& path)
{
    if (error)
        throw FileError(fmt::format("Could not {} {}: {}", action, path.string(), error.message()));
}

// Reads errno, so nothing may come between the call that is judged and this one. On success the
// code is 0, which ThrowIfFailed takes as no error.
std::error_code LastErrorUnless(bool succeeded)
{
    return {succeeded ? 0 : errno, std::generic_category()};
}

} // namespace

DiskFileSystem::DiskFileSystem(Path root) : root(std::move(root)) {}

bool DiskFileSystem::FileExists(const Path& file) const
{
    // What cannot be examined counts as missing, but a path that leaves the root still throws from
    // Resolve.
    std::error_code ignored;
    return fs::is_regular_file(Resolve(file), ignored);
}

bool DiskFileSystem::FolderExists(const Path& folder) const
{
    std::error_code ignored;
    return fs::is_directory(Resolve(folder), ignored);
}

std::string DiskFileSystem::Read(const Path& file) const
{
    const Path fullPath = Resolve(file);
    const OpenFile stream(std::fopen(fullPath.c_str(), "rb"), std::fclose);
    ThrowIfFailed(LastErrorUnless(stream != nullptr), "read", file);

    std::string bytes;
    std::array<char, 16384> chunk;
    // The end shows only when a read comes up short: a file of exactly 16384 bytes takes a second
    // read, which appends nothing.
    while (!std::feof(stream.get())) {
        const size_t count = std::fread(chunk.data(), 1, chunk.size(), stream.get());
        ThrowIfFailed(LastErrorUnless(!std::ferror(stream.get())), "read", file);
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

std::vector<std::string> DiskFileSystem::List(const Path& folder) const
{
    std::vector<std::string> names;
    if (!FolderExists(folder))
        return names;

    std::error_code error;
    // After an error the loop ends, and the throw below keeps a partial list from reaching the
    // caller.
    for (fs::directory_iterator entry(Resolve(folder), error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    ThrowIfFailed(error, "list", folder);
    std::ranges::sort(names);
    return names;
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes)
{
    Store(file, bytes, "wb");
}

void DiskFileSystem::Append(const Path& file, std::string_view bytes)
{
    Store(file, bytes, "ab");
}

void DiskFileSystem::Move(const Path& from, const Path& to)
{
    std::error_code error;
    fs::rename(Resolve(from), Resolve(to), error);
    ThrowIfFailed(error, "move", from);
}

void DiskFileSystem::CreateFolder(const Path& folder)
{
    std::error_code error;
    fs::create_directories(Resolve(folder), error);
    ThrowIfFailed(error, "create", folder);
}

void DiskFileSystem::DeleteFile(const Path& file)
{
    std::error_code error;
    fs::remove(Resolve(file), error);
    ThrowIfFailed(error, "delete", file);
}

void DiskFileSystem::DeleteFolder(const Path& folder)
{
    std::error_code error;
    fs::remove_all(Resolve(folder), error);
    ThrowIfFailed(error, "delete", folder);
}

fs::path DiskFileSystem::Resolve(const Path& path) const
{
    // Works on the text alone, so the path need not exist. "a/../b" becomes "b" and passes;
    // "a/../../b" becomes "../b" and is refused.
    const Path plain = path.lexically_normal();
    if (plain.is_absolute() || (!plain.empty() && *plain.begin() == ".."))
        throw FileError(fmt::format("{} lies outside the data folder", path.string()));
    return root / plain;
}

// Closes the stream by hand to learn whether that worked; release() keeps the deleter from closing
// it twice. When a write fails first, the deleter closes it.
void DiskFileSystem::Store(const Path& file, std::string_view bytes, const char* mode)
{
    const Path fullPath = Resolve(file);
    OpenFile stream(std::fopen(fullPath.c_str(), mode), std::fclose);
    ThrowIfFailed(LastErrorUnless(stream != nullptr), "write", file);
    // Writing a block of zero bytes returns 0, which would look like a failure.
    if (!bytes.empty())
        ThrowIfFailed(LastErrorUnless(std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1), "write", file);
    // A full disk often shows only when the buffer is flushed.
    ThrowIfFailed(LastErrorUnless(std::fclose(stream.release()) == 0), "write", file);
}

} // namespace sawline
