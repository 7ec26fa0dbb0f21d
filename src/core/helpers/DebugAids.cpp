/*
 * Aids for debugging: one builds a text label as a child of an object, the other sends an object a
 * click at its position on the screen.
 */
#include "core/helpers/DebugAids.h"

#include "engine/canvas/Pointer.h"
#include "engine/render/Camera.h"

namespace sawline {

WorldText& Helpers::CreateWorldText(std::string text, SceneObject& parent, Vec3 localPosition, const TextFormat& format,
                                    Color color, int sortingOrder)
{
    auto& label = parent.AddChildWith<WorldText>("World_Text", std::move(text), format);
    // Tips the text's up axis onto the parent's forward axis, so the label is flat only while the
    // parent stands upright.
    label.GetTransform().SetLocalRotation(FromToRotation(Axis::up, Axis::forward));
    label.GetTransform().SetLocalPosition(localPosition);
    label.color = color;
    label.material->queue = sortingOrder;
    return label;
}

void Helpers::SimulateClick(SceneObject& receiver)
{
    const Ref<Camera> camera = Camera::Main();
    Pointer::SimulateClick(receiver, Vec2(camera->WorldToScreenPoint(receiver.GetTransform().Position())));
}

} // namespace sawline
