/*
 * Checks that a folder has one holder at a time, within a process and between processes. Holder
 * forks a second process that tries to take the lock, reports the outcome through a pipe and then
 * sleeps until it is killed. The tests can thereby end a holder without any of its cleanup code
 * running.
 */
#include "engine/platform/FolderLock.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sawline::test {
namespace {

// Another process that takes the lock on the folder and waits to be killed.
class Holder {
public:
    explicit Holder(const std::filesystem::path& folder)
    {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("no pipe");
        process = fork();
        if (process < 0)
            throw std::runtime_error("no process");
        if (process == 0)
            HoldUntilKilled(folder, ready[1]);
        // The parent has to close its own copy of the writing end. Otherwise the read below would
        // wait forever if the child died without a word; this way it returns and hasTaken stays
        // false.
        close(ready[1]);
        char taken = 0;
        static_cast<void>(read(ready[0], &taken, 1));
        close(ready[0]);
        hasTaken = taken == 'y';
    }
    Holder(const Holder&) = delete;
    ~Holder() { Kill(); }

    void Kill()
    {
        // Makes a second call harmless, as the destructor follows an explicit Kill. It also keeps
        // 0 away from kill, where it would mean the whole process group.
        if (process <= 0)
            return;
        kill(process, SIGKILL);
        // Waits until the process is really gone, so that its lock is released before the test
        // goes on.
        waitpid(process, nullptr, 0);
        process = 0;
    }

    bool hasTaken = false;

private:
    // Runs in the child and must never return, or the child would carry on with the rest of the
    // tests as a second copy of the runner.
    [[noreturn]] static void HoldUntilKilled(const std::filesystem::path& folder, int ready)
    {
        const std::optional<FolderLock> lock = TakeOrNothing(folder);
        const char taken = lock ? 'y' : 'n';
        static_cast<void>(write(ready, &taken, 1));
        while (true)
            pause();
    }

    static std::optional<FolderLock> TakeOrNothing(const std::filesystem::path& folder)
    {
        // An exception that left this function would unwind into the child's copy of the test, so
        // it counts as a lock not taken.
        try {
            return FolderLock::TryTake(folder);
        } catch (...) {
            return std::nullopt;
        }
    }

    pid_t process = 0;
};

TEST(FolderLock, RefusesASecondHolderUntilTheFirstLetsGo)
{
    const TemporaryFolder folder;
    {
        const std::optional<FolderLock> first = FolderLock::TryTake(folder.path);
        ASSERT_TRUE(first);
        // Tried separately because some file locks, such as those of fcntl, belong to the process
        // and would not refuse a second attempt from within it.
        EXPECT_FALSE(FolderLock::TryTake(folder.path)) << "in the same process";
        EXPECT_FALSE(Holder(folder.path).hasTaken) << "in another process";
    }
    EXPECT_TRUE(FolderLock::TryTake(folder.path));
}

TEST(FolderLock, EndsWithAKilledHolderButNotWithAProgramThatTheHolderStarted)
{
    const TemporaryFolder folder;
    Holder holder(folder.path);
    ASSERT_TRUE(holder.hasTaken);
    EXPECT_FALSE(FolderLock::TryTake(folder.path));
    holder.Kill();
    EXPECT_TRUE(FolderLock::TryTake(folder.path)) << "after SIGKILL";

    // A link that the game opens starts a browser, which may outlive the game.
    pid_t program = 0;
    {
        const std::optional<FolderLock> lock = FolderLock::TryTake(folder.path);
        ASSERT_TRUE(lock);
        std::string sleep = "sleep";
        std::string seconds = "30";
        // posix_spawnp wants writable strings and a null pointer at the end, hence the two named
        // strings.
        std::array<char*, 3> arguments{sleep.data(), seconds.data(), nullptr};
        ASSERT_EQ(posix_spawnp(&program, "sleep", nullptr, nullptr, arguments.data(), environ), 0);
    }
    // The lock went out of scope while the started program still runs. Had the program inherited
    // the open file behind the lock, the folder could stay taken for as long as it lives.
    EXPECT_TRUE(FolderLock::TryTake(folder.path));
    kill(program, SIGKILL);
    // Collects the killed program, so that no zombie process stays behind.
    waitpid(program, nullptr, 0);
}

} // namespace
} // namespace sawline::test
