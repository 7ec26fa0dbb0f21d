/*
 * Turns the finger's place on the track into a value. SetValue is the one path for changes: it
 * limits the value and updates fill and handle before it raises the event.
 */
#include "engine/canvas/controls/Slider.h"

namespace sawline {

void Slider::SetValue(float newValue)
{
    newValue = Clamp(picksWholeNumbers ? Round(newValue) : newValue, min, max);
    const float fraction = InverseLerp(min, max, newValue);
    if (fill)
        fill->fillAmount = fraction;
    if (handle)
        handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
    if (std::exchange(value, newValue) != newValue)
        OnValueChanged.Raise(newValue);
}

void Slider::SetRange(float newMin, float newMax)
{
    min = newMin;
    max = newMax;
    // Fits the old value into the new range and redraws it: 8 becomes 5 when the range shrinks to
    // 0 to 5, and listeners hear of it.
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    const Rect track = GetRect().LocalRect();
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, GetRect().ScreenToLocal(event.position).x)));
}

} // namespace sawline
