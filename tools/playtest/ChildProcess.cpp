/*
 * Gives a piece of work a process of its own through fork and turns the way it ended into a
 * ProcessEnd. The child never returns to the caller's code after `life`: Live ends it with a
 * status, while the parent blocks in waitpid.
 */
#include "playtest/ChildProcess.h"

#include "playtest/Failure.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace sawline::playtest {
namespace {

[[noreturn]] void Live(const std::function<void()>& life)
{
    int status = EXIT_SUCCESS;
    try {
        life();
    } catch (const std::exception& error) {
        fmt::print(stderr, "Failure: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // _Exit flushes no streams and runs no destructors, so the output has to go out first.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

std::string ProcessEnd::ToText() const
{
    return signal != 0 ? fmt::format("signal {}", signal) : fmt::format("status {}", status);
}

ProcessEnd RunInChildProcess(const std::function<void()>& life)
{
    // Text still in the buffers would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw Failure("no process can be started: {}", std::strerror(errno));
    if (child == 0)
        Live(life);

    int end = 0;
    // A signal handled by this process can interrupt the wait, which then simply starts again.
    while (waitpid(child, &end, 0) < 0) {
        if (errno != EINTR)
            throw Failure("the process is lost: {}", std::strerror(errno));
    }
    return WIFSIGNALED(end) ? ProcessEnd{.signal = WTERMSIG(end)} : ProcessEnd{.status = WEXITSTATUS(end)};
}

void KillThisProcessAfter(double processorSeconds)
{
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A time of 0 would switch the timer off.
    const auto [seconds, nanoseconds] = std::lldiv(std::llround(processorSeconds * 1e9) + 1, 1'000'000'000);
    const itimerspec due{.it_value = {seconds, nanoseconds}};
    timer_t timer;
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0 || timer_settime(timer, 0, &due, nullptr) != 0)
        throw Failure("no timer can be set: {}", std::strerror(errno));
}

} // namespace sawline::playtest
