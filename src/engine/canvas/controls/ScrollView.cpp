/*
 * Moves the content by its local position: after the finger during a drag, by a fading velocity
 * otherwise. OnBeginDrag stores the grip, OnDrag applies it and measures the speed, and
 * OnLateFrame lets the content coast and pulls it back from beyond its ends. Travel gives both of
 * them the allowed range.
 */
#include "engine/canvas/controls/ScrollView.h"

namespace sawline {
namespace {

// Rates per second.
constexpr float friction = 2.5f;
constexpr float frictionBeyondEnd = 25;
constexpr float springBack = 12;
constexpr float velocityTracking = 20;

// Reference pixels.
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.2f;
constexpr float longestStretch = 400;

float Decay(float rate)
{
    // Exponential, so that the frame rate doesn't matter: two half frames multiply to the factor
    // of a whole one.
    return std::exp(-rate * Time::Delta());
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect travel = Travel();
    const Vec2 moved = travel.max - ContentPosition();
    const Vec2 range = travel.Size();
    // The content sits at travel.max for 0. An axis without room to move reports the left or the
    // top end.
    return {range.x > 0 ? moved.x / range.x : 0, range.y > 0 ? moved.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    const Rect travel = Travel();
    content->SetLocalPosition({travel.max - travel.Size() * position, 0});
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    isDragged = IsInteractable();
    grip = ContentPosition() - GetRect().ScreenToLocal(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!isDragged)
        return;
    const Rect travel = Travel();
    const Vec2 wanted = GetRect().ScreenToLocal(event.position) + grip;
    const Vec2 allowed = glm::clamp(wanted, travel.min, travel.max);
    const Vec2 beyond = wanted - allowed;
    const Vec2 before = ContentPosition();
    // The pull beyond an end meets growing resistance: a small one moves the content half as far,
    // 800 moves it 200, and no pull reaches 400.
    MoveAlongFreeAxes(allowed + beyond * longestStretch / (glm::abs(beyond) + 2 * longestStretch));
    velocity = Lerp((ContentPosition() - before) / Time::Delta(), velocity, Decay(velocityTracking));
}

void ScrollView::OnDisable()
{
    isDragged = false;
    StopMovement();
}

void ScrollView::OnLateFrame()
{
    if (isDragged)
        return;
    const Rect travel = Travel();
    const Vec2 coasted = ContentPosition() + velocity * Time::Delta();
    const Vec2 allowed = glm::clamp(coasted, travel.min, travel.max);
    const Vec2 beyond = (coasted - allowed) * Decay(springBack);
    // The decay alone would never reach zero, so a small remainder snaps to the end.
    MoveAlongFreeAxes(glm::length(beyond) > restingDistance ? allowed + beyond : allowed);

    for (int axis = 0; axis < 2; ++axis)
        velocity[axis] *= Decay(beyond[axis] == 0 ? friction : frictionBeyondEnd);
    if (glm::length(velocity) < restingSpeed)
        StopMovement();
}

Rect ScrollView::Travel() const
{
    // Content that is smaller than the view counts as large as the view, grown about its pivot.
    const Rect view = GetRect().LocalRect();
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
    // For a view from 0 to 100 and content 300 high with its pivot at the top, the highest
    // position is 300 and the lowest 100.
    const Vec2 highest = view.min + size * content->Pivot();
    return {highest - (size - view.Size()), highest};
}

void ScrollView::MoveAlongFreeAxes(Vec2 position)
{
    const Vec2 current = ContentPosition();
    const Vec2 moved(horizontal ? position.x : current.x, vertical ? position.y : current.y);
    if (moved != current)
        content->SetLocalPosition({moved, 0});
}

} // namespace sawline
