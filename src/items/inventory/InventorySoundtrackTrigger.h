#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Switches the music at every click of the button on its object: to the inventory's, or back to the level's.
class InventorySoundtrackTrigger : public Component {
public:
    explicit InventorySoundtrackTrigger(bool playInventorySound) : playInventorySound(playInventorySound) {}

    void TriggerSoundtrack() const;

private:
    void OnFirstFrame() override;

    bool playInventorySound;
};

} // namespace sawline
