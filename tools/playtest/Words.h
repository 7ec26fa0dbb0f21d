#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sawline::playtest {

using Words = std::span<const std::string>;

// Splits a line at its blanks. Double quotes hold a word together, and inside them \" is a quote, \n a line break
// and \\ a backslash. A # where a word could begin starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

// These throw a Failure for any other word.
double ToNumber(std::string_view word);
double ToSeconds(std::string_view word);
int ToInt(std::string_view word);

} // namespace sawline::playtest
