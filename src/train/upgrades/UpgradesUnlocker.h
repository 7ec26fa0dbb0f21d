#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Brings the upgrade buttons to life once the level runs.
class UpgradesUnlocker : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace sawline
