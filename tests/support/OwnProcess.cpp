/*
 * Runs a function in the child process of a death test and passes its failures back as printed
 * text and an exit code.
 */
#include "support/OwnProcess.h"

#include <iostream>

#include <gtest/gtest.h>

namespace sawline::test {

namespace {

[[noreturn]] void RunAndReport(const std::function<void()>& run)
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    // The child may start with failures recorded before it. With 2 inherited and 3 at the end,
    // only the part at index 2 is printed, and the exit code is 1.
    const int inherited = result.total_part_count();
    run();
    for (int part = inherited; part < result.total_part_count(); ++part)
        std::cerr << result.GetTestPartResult(part);
    // Leaves without running destructors or exit handlers, so nothing gets a last chance to save.
    std::_Exit(result.total_part_count() > inherited);
}

} // namespace

void InOwnProcess(const std::function<void()>& run)
{
    EXPECT_EXIT(RunAndReport(run), testing::ExitedWithCode(0), "");
}

} // namespace sawline::test
