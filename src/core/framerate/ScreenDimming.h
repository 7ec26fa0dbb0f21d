#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/Component.h"

namespace sawline {

// Keeps the screen awake while the game runs.
class ScreenDimming : public Component {
private:
    void OnCreate() override { Application::mayDimScreen = false; }
};

} // namespace sawline
