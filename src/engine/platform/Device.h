#pragma once

#include <string>

namespace sawline {

// What does not change while the game runs. A number that is not known is 0.
struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    std::string graphicsDevice;
    int graphicsMemoryMegabytes = 0;
};

struct BatteryState {
    float level = -1; // 0 to 1, or -1 without a battery
    bool isCharging = false;
};

// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceFacts Facts() const = 0;
    virtual BatteryState Battery() const = 0;
};

} // namespace sawline
