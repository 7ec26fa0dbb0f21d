#pragma once

#include "ui/settings/FloatingButton.h"

namespace sawline {

// Ties the switch on its object to one of the audio service's flags.
class AudioSwitchButton : public Component {
public:
    explicit AudioSwitchButton(FloatingButton& floatingButton) : floatingButton(floatingButton) {}

    void OnClick();

private:
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool isOn) = 0;

    void OnCreate() override;
    void OnFirstFrame() override { ShowState(); }

    void ShowState() { floatingButton->SetStatus(Helpers::ConvertBoolToFloatingButtonStatus(IsOn())); }

    Ref<FloatingButton> floatingButton;
};

// Switches the music.
class AmbientStateSwitchButton : public AudioSwitchButton {
public:
    using AudioSwitchButton::AudioSwitchButton;

private:
    bool IsOn() const override;
    void SetOn(bool isOn) override;
};

// Switches the sound effects.
class SoundEffectsStateSwitchButton : public AudioSwitchButton {
public:
    using AudioSwitchButton::AudioSwitchButton;

private:
    bool IsOn() const override;
    void SetOn(bool isOn) override;
};

} // namespace sawline
