#pragma once

#include <functional>

namespace sawline::test {

// Runs one life of the game in a process of its own, on the test's data folder. That process ends as in a crash, saving
// nothing; its failures fail the test.
void InOwnProcess(const std::function<void()>& run);

} // namespace sawline::test
