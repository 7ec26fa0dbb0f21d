/*
 * Tests for use by trying to take an exclusive flock without waiting. A program that has the file
 * open but holds no such lock goes unnoticed.
 */
#include "core/helpers/FilesInUse.h"

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace sawline::Helpers {

bool IsFileUsingIO(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file))
        return false;
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream)
        throw std::system_error(errno, std::generic_category(), file.string());
    // Any failure of flock counts as in use. A lock gained here ends when the stream closes on
    // return.
    return flock(fileno(stream.get()), LOCK_EX | LOCK_NB) != 0;
}

bool IsDirectoryUsingIO(const std::filesystem::path& folder)
{
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), IsFileUsingIO);
}

} // namespace sawline::Helpers
