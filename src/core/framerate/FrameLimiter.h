#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Sets the frame rate that the window aims for.
class FrameLimiter : public Component {
private:
    void OnCreate() override;
};

} // namespace sawline
