#pragma once

// The decimals with which the results write each kind of number.
namespace sawline::PerformanceTest::FormattingRegistry {

inline constexpr int FpsFormat = 1;
inline constexpr int TemperatureFormat = 1;
inline constexpr int MemoryFormat = 1;
inline constexpr int FrequencyFormat = 1;
inline constexpr int PercentsFormat = 0;

} // namespace sawline::PerformanceTest::FormattingRegistry
