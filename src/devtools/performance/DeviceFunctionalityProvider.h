#pragma once

// What only a phone can tell or do. On this platform the numbers read as -1.
namespace sawline::PerformanceTest::DeviceFunctionalityProvider {

// Gigabytes.
inline float GetAvailableMemory()
{
    return -1;
}

// Degrees Celsius.
inline float GetBatteryTemperature()
{
    return -1;
}

inline void OpenWifiSettings() {}

} // namespace sawline::PerformanceTest::DeviceFunctionalityProvider
