/*
 * Keeps every line the log passes to its listener and checks exceptions against a list of expected
 * texts. An exception uses up the first expectation it contains, or else fails the running test;
 * whatever is left at the final check fails too.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace sawline::test {

namespace {

std::vector<std::string> lines;
std::vector<std::string> expectedExceptions;

} // namespace

void WatchLog()
{
    Log::AddListener([](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level != LogLevel::Exception)
            return;
        // One entry covers one exception, so a test that causes the same exception twice has to
        // expect it twice.
        const auto expected = std::ranges::find_if(
            expectedExceptions, [&](const std::string& text) { return line.find(text) != std::string_view::npos; });
        if (expected == expectedExceptions.end())
            ADD_FAILURE() << "An exception reached the engine: " << line;
        else
            expectedExceptions.erase(expected);
    });
}

void ExpectException(std::string text)
{
    expectedExceptions.push_back(std::move(text));
}

void CheckExpectedExceptions()
{
    // The exchange empties the list, so a second check does not report the same texts again.
    for (const std::string& text : std::exchange(expectedExceptions, {}))
        ADD_FAILURE() << "No exception came that says: " << text;
}

int CountLogged(std::string_view text)
{
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

const std::vector<std::string>& LoggedLines()
{
    return lines;
}

} // namespace sawline::test
