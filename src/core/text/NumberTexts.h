#pragma once

#include <string>

namespace sawline::Helpers {

// Money and amounts as the player sees them: "999", "12.5K", "3.1M" and on up to "AE". Thousands are cut to one
// decimal, so that a wallet never shows more than it holds; everything else is rounded.
std::string GetDoubleWithPostfix(double value);
// The rounded "K" and "M" form of the performance reports.
std::string GetFloatWithPostfix(float value);

// A stat's fraction as a percentage with one decimal.
float GetUIStatValue(float statValue);
// A fraction as a whole percentage, rounded towards zero.
int ToPercent(float value);

} // namespace sawline::Helpers
