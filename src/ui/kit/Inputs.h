#pragma once

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"

namespace sawline {

// The parts of an On/Off switch, shown as on. Its owner slides them and swaps the background.
struct SwitchParts {
    Button& button;
    UIImage& background;
    RectTransform& knob;
    Text& status;
    Sprite onBackground;
    Sprite offBackground;
};

// Made for Sizes::onOffSwitch.
SwitchParts AddSwitch(Parent parent, std::string name, const Place& place);

// These look right at a height of about 100.
Toggle& AddCheckbox(Parent parent, std::string name, const Place& place, bool isOn = false);
Slider& AddSlider(Parent parent, std::string name, const Place& place);
Dropdown& AddDropdown(Parent parent, std::string name, const Place& place);
TextField& AddTextField(Parent parent, std::string name, const Place& place, std::string placeholder);

} // namespace sawline
