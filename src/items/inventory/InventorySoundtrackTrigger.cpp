/*
 * Picks the sound by the flag given at construction and binds that choice to the click of the
 * button on the same object.
 */
#include "items/inventory/InventorySoundtrackTrigger.h"

#include "core/audio/AudioService.h"
#include "engine/canvas/controls/Button.h"

namespace sawline {

void InventorySoundtrackTrigger::TriggerSoundtrack() const
{
    if (playInventorySound)
        AudioService::Instance->PlayInventorySound();
    else
        AudioService::Instance->PlayLevelAmbientSound(true);
}

void InventorySoundtrackTrigger::OnFirstFrame()
{
    // Without a button nothing is bound, and TriggerSoundtrack runs only when called directly.
    if (Button* button = Object().Find<Button>())
        button->OnClick.Subscribe(*this, &InventorySoundtrackTrigger::TriggerSoundtrack);
}

} // namespace sawline
