/*
 * Flips an audio flag at each click and shows the outcome on the button. The base class handles
 * the click, and the two subclasses read and write their own flag in the audio service.
 */
#include "ui/settings/AudioSwitchButtons.h"

#include "core/audio/AudioService.h"
#include "engine/canvas/controls/Button.h"

namespace sawline {

void AudioSwitchButton::OnClick()
{
    SetOn(!IsOn());
    // Reads the flag back from the service, so the button shows what is really set.
    ShowState();
}

void AudioSwitchButton::OnCreate()
{
    // Expects a Button on the same object.
    Object().Get<Button>().OnClick.Subscribe(*this, &AudioSwitchButton::OnClick);
}

bool AmbientStateSwitchButton::IsOn() const
{
    return AudioService::Instance->IsAmbientEnabled();
}

void AmbientStateSwitchButton::SetOn(bool isOn)
{
    AudioService::Instance->SetAmbientState(isOn);
}

bool SoundEffectsStateSwitchButton::IsOn() const
{
    return AudioService::Instance->IsSoundEffectsEnabled();
}

void SoundEffectsStateSwitchButton::SetOn(bool isOn)
{
    AudioService::Instance->SetSoundEffectsState(isOn);
}

} // namespace sawline
