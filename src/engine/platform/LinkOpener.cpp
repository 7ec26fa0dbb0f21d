/*
 * Starts xdg-open as a process of its own and returns without waiting; a failure to start it ends
 * in a warning. A detached thread collects the child's exit status, without which it would linger
 * as a zombie.
 */
#include "engine/platform/LinkOpener.h"

#include "engine/platform/Log.h"

#include <fmt/core.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

namespace sawline {

void DesktopLinkOpener::Open(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning(fmt::format("\"{}\" is not a web address", url));
        return;
    }

    // The argument list takes pointers to writable characters, hence the copies.
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error comes as the return value, not in errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning(fmt::format("Could not open {}: {}", url, std::strerror(error)));
        return;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace sawline
