/*
 * Gathers input as it arrives and shows it to the game one frame at a time. The Feed functions
 * change only `fed` and the queue of touch changes. BeginFrame copies `fed` to `shown` and moves
 * the touch on, and the queries read nothing but the result.
 */
#include "engine/platform/Input.h"

#include "engine/math/OrderedSet.h"

#include <deque>
#include <optional>

namespace sawline::Input {

namespace {

// Keys or buttons: those that are down, and those that changed since the last frame.
template<class Id>
struct Switches {
    // Lasts from frame to frame, while the other two are emptied by BeginFrame. A quick tap
    // between frames is in both of those and not in here.
    OrderedSet<Id> held;
    OrderedSet<Id> pressed;
    OrderedSet<Id> released;

    // Tells whether it changed.
    bool Feed(const Id& id, bool isDown)
    {
        // A second "down" without an "up" between changes nothing, so key repeat is not another
        // press.
        const bool hasChanged = isDown ? held.insert(id) : held.erase(id);
        if (hasChanged)
            (isDown ? pressed : released).insert(id);
        return hasChanged;
    }
};

struct Devices {
    Switches<std::string> keys;
    Switches<MouseButton> buttons;
    Vec2 mousePosition;
    float wheel = 0;
    std::string text;
};

Devices fed;
Devices shown;

// Beginnings and ends of touches, of which each frame shows one.
std::deque<Touch> touchChanges;
std::optional<Touch> touch;

// Needs the new `shown`. A click between two frames queues two changes: the next frame shows
// Began, the one after it Ended, and the third no touch.
void AdvanceTouch()
{
    if (touch && touch->IsOver())
        touch.reset();
    // Taken after a finished touch is gone, so that a new touch does not measure its delta from
    // the old one.
    const std::optional<Touch> previous = touch;

    if (!touchChanges.empty()) {
        touch = touchChanges.front();
        touchChanges.pop_front();
    } else if (touch) {
        // The phase compares with the old position, so it must be set before the position is.
        touch->phase = touch->position == shown.mousePosition ? TouchPhase::Stationary : TouchPhase::Moved;
        touch->position = shown.mousePosition;
    }
    if (previous)
        touch->deltaPosition = touch->position - previous->position;
}

} // namespace

std::span<const Touch> Touches()
{
    return touch ? std::span<const Touch>(&*touch, 1) : std::span<const Touch>();
}

Vec2 MousePosition()
{
    return shown.mousePosition;
}

float WheelDelta()
{
    return shown.wheel;
}

bool IsMouseButtonHeld(MouseButton button)
{
    return shown.buttons.held.contains(button);
}

bool WasMouseButtonPressed(MouseButton button)
{
    return shown.buttons.pressed.contains(button);
}

bool WasMouseButtonReleased(MouseButton button)
{
    return shown.buttons.released.contains(button);
}

bool IsKeyHeld(std::string_view key)
{
    return std::ranges::find(shown.keys.held, key) != shown.keys.held.end();
}

bool WasKeyPressed(std::string_view key)
{
    return std::ranges::find(shown.keys.pressed, key) != shown.keys.pressed.end();
}

const std::string& TypedText()
{
    return shown.text;
}

void FeedMouseMove(Vec2 position)
{
    fed.mousePosition = position;
}

void FeedMouseButton(MouseButton button, bool isDown)
{
    if (fed.buttons.Feed(button, isDown) && button == MouseButton::Left)
        touchChanges.push_back(
            {.phase = isDown ? TouchPhase::Began : TouchPhase::Ended, .position = fed.mousePosition});
}

void FeedWheel(float delta)
{
    fed.wheel += delta;
}

void FeedKey(std::string_view key, bool isDown)
{
    fed.keys.Feed(std::string(key), isDown);
}

void FeedText(std::string_view text)
{
    fed.text += text;
}

void FeedFocusLoss()
{
    // Gives a touch that has begun its end, as the later release of the button will find nothing
    // held and queue nothing.
    if (fed.buttons.held.contains(MouseButton::Left))
        touchChanges.push_back({.phase = TouchPhase::Canceled, .position = fed.mousePosition});
    fed.buttons.held.clear();
    fed.keys.held.clear();
}

void BeginFrame()
{
    // Copied before the clearing below, which would otherwise lose this frame's presses, wheel and
    // text.
    shown = fed;
    fed.keys.pressed.clear();
    fed.keys.released.clear();
    fed.buttons.pressed.clear();
    fed.buttons.released.clear();
    fed.wheel = 0;
    fed.text.clear();
    AdvanceTouch();
}

} // namespace sawline::Input
