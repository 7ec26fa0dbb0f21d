/*
 * Follows one finger from press to release and sends the matching events to the controls that a
 * hit test finds. DeliverEvents fits the canvases first and then feeds each touch to Press, Move
 * and Release, which share the current gesture. A press picks two receivers, the nearest control
 * for clicks and the nearest one that wants drags, which may be different objects. Once a drag
 * begins on a different object, the pressed one is let go and can no longer be clicked.
 */
#include "engine/canvas/Pointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/WidgetStack.h"
#include "engine/canvas/controls/Control.h"
#include "engine/platform/Input.h"

namespace sawline {
namespace {

// Reference pixels.
constexpr float dragThreshold = 20;

// The touch that is going on. All controls of an object hear its events.
struct Gesture {
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool isDragging = false;
};

Gesture gesture;
Ref<SceneObject> selected;

using Handler = void (Control::*)(const PointerEvent&);

// A listener may add components, so the list is read anew for each.
void Send(Ref<SceneObject> object, Handler handler, PointerEvent event, Search search = Search::Active)
{
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        auto* control = dynamic_cast<Control*>(object->Components()[i].get());
        if (control && (search == Search::All || control->IsActiveAndEnabled()))
            control->Guarded("pointer event", [&] { (control->*handler)(event); });
    }
}

SceneObject* DragReceiver(const SceneObject* hit)
{
    // Climbs past controls that do not want drags, so a press on one of them can still drag a
    // control further up.
    Control* control = Control::AtOrAbove(hit);
    while (control && !control->WantsDrags())
        control = Control::AtOrAbove(control->Object().Parent());
    return control ? &control->Object() : nullptr;
}

SceneObject* PressReceiver(const SceneObject* hit)
{
    const Control* control = Control::AtOrAbove(hit);
    return control ? &control->Object() : nullptr;
}

void Release(bool mayClick)
{
    // The gesture is cleared before any handler runs, so a handler that leads back here cannot end
    // it twice.
    const Gesture ended = std::exchange(gesture, {});
    // Decided before OnPointerUp is sent, since that handler may change what lies under the
    // finger. A click needs the release to reach the object that was pressed.
    const bool isClick =
        mayClick && ended.pressed && PressReceiver(WidgetStack().HitTest(ended.event.position)) == ended.pressed.Get();

    // What went down comes up, also on a control that has been switched off since.
    Send(ended.pressed, &Control::OnPointerUp, ended.event, Search::All);
    if (isClick)
        Send(ended.pressed, &Control::OnPointerClick, ended.event);
    if (ended.isDragging)
        Send(ended.dragged, &Control::OnEndDrag, ended.event, Search::All);
}

void Press(Vec2 position)
{
    // A gesture that is still open ends here without a click, so its controls get their up event
    // before the next down.
    Release(false);
    const SceneObject* hit = WidgetStack().HitTest(position);
    gesture = {{position, position, {}}, PressReceiver(hit), DragReceiver(hit)};
    selected = gesture.pressed;
    // The drag receiver hears of the touch at once, before it is known whether the finger will
    // move far enough to drag.
    Send(gesture.dragged, &Control::OnGrab, gesture.event);
    Send(gesture.pressed, &Control::OnPointerDown, gesture.event);
}

void Move(Vec2 position)
{
    PointerEvent& event = gesture.event;
    // The exchange stores the new position and yields the previous one: from x 100 to x 130 the
    // delta is 30.
    event.delta = position - std::exchange(event.position, position);
    if (!gesture.dragged)
        return;
    // Measured from where the press began, so slow movement adds up. At a scale factor of 1.5 the
    // finger has to travel more than 30 screen pixels.
    if (!gesture.isDragging && glm::distance(position, event.pressPosition) > dragThreshold * Canvas::ScaleFactor()) {
        gesture.isDragging = true;
        // An object that is both pressed and dragged keeps its press, and can still be clicked
        // when the drag ends over it.
        if (gesture.pressed != gesture.dragged)
            Send(std::exchange(gesture.pressed, nullptr), &Control::OnPointerUp, event, Search::All);
        Send(gesture.dragged, &Control::OnBeginDrag, event);
    }
    if (gesture.isDragging)
        Send(gesture.dragged, &Control::OnDrag, event);
}

} // namespace

void Pointer::DeliverEvents()
{
    // Hit tests below depend on the canvases matching the current screen.
    Canvas::FitAllToScreen();
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId != 0)
            continue;
        if (touch.phase == TouchPhase::Began)
            Press(touch.position);
        else
            Move(touch.position);
        // Not an else branch: a touch can begin and be over in the same frame. One that is over
        // without having ended normally gives no click.
        if (touch.IsOver())
            Release(touch.phase == TouchPhase::Ended);
    }
}

bool Pointer::IsOverInterface(Vec2 screenPoint)
{
    return WidgetStack().HitTest(screenPoint) != nullptr;
}

SceneObject* Pointer::Selected()
{
    return selected.Get();
}

void Pointer::SimulateClick(SceneObject& receiver, Vec2 screenPoint)
{
    // Goes straight to the receiver, leaving the current gesture and the selection as they are.
    for (const Handler handler : {&Control::OnPointerDown, &Control::OnPointerUp, &Control::OnPointerClick})
        Send(receiver, handler, {screenPoint, screenPoint, {}});
}

} // namespace sawline
