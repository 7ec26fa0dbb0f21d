#pragma once

#include "engine/platform/WallClock.h"
#include "engine/scene/Component.h"

namespace sawline {

// Sends a player who keeps tapping what they cannot pay to the shop's gems.
class GemInsufficientNotifier : public Component {
public:
    void HandleLootboxClick();

private:
    UtcTime lastClickTime;
    int clickCount = 0;
};

} // namespace sawline
