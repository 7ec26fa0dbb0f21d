/*
 * Flips on an allowed click. The base class raises OnClick afterwards, so its listeners already
 * see the new state.
 */
#include "engine/canvas/controls/Toggle.h"

namespace sawline {

void Toggle::SetOn(bool value)
{
    if (checkMark)
        checkMark->SetActive(value);
    if (std::exchange(isOn, value) != value)
        OnValueChanged.Raise(value);
}

void Toggle::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable())
        SetOn(!isOn);
    Button::OnPointerClick(event);
}

} // namespace sawline
