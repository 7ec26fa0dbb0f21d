#pragma once

#include "engine/platform/Device.h"

namespace sawline {

// Reads the machine's description from the kernel, and the graphics device from the open window.
class LinuxDevice : public Device {
public:
    DeviceFacts Facts() const override;
    BatteryState Battery() const override;
};

} // namespace sawline
