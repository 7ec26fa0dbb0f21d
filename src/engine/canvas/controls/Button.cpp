/*
 * Keeps the pressed state and raises the events. SetPressed raises its event only on a real
 * change, so the up that follows a refused down stays silent.
 */
#include "engine/canvas/controls/Button.h"

namespace sawline {

void Button::OnPointerDown(const PointerEvent& /*event*/)
{
    SetPressed(IsInteractable());
}

void Button::OnPointerUp(const PointerEvent& /*event*/)
{
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/)
{
    if (IsInteractable())
        OnClick.Raise();
}

void Button::SetPressed(bool value)
{
    if (std::exchange(isPressed, value) != value)
        OnPressedChanged.Raise(value);
}

} // namespace sawline
