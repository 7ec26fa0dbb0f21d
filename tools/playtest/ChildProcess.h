#pragma once

namespace sawline::playtest {

// How a process ended.
struct ProcessEnd {
    int status = 0;
    int signal = 0; // 0 unless one ended it

    bool IsSuccess() const { return status == 0 && signal == 0; }
    std::string ToText() const;
};

// Runs one life of the game in a copy of this process, which must not have started the game itself, and waits for its
// end. That comes without any teardown when `life` returns. An exception is printed and gives a status of 1.
ProcessEnd RunInChildProcess(const std::function<void()>& life);

// Has the kernel send this process a SIGKILL once it has computed for that long, however busy the machine is.
void KillThisProcessAfter(double processorSeconds);

} // namespace sawline::playtest
