#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sawline {
namespace {

// It stays empty, and it stays behind: removing it could let two processes lock two different files of that name.
constexpr const char* lockFileName = "Running.lock";

} // namespace

std::optional<FolderLock> FolderLock::TryTake(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / lockFileName;
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot lock " + file.string());
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return FolderLock(descriptor);

    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK)
        return std::nullopt;
    throw std::system_error(error, std::generic_category(), "Cannot lock " + file.string());
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace sawline
