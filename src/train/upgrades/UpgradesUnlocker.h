#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Brings the upgrade buttons to life once the player has learnt to merge.
class UpgradesUnlocker : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace sawline
