/*
 * Climbs the chain of parents, both to find the control that answers for an object and to learn
 * whether it may react.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"

namespace sawline {

Control* Control::AtOrAbove(const SceneObject* object)
{
    for (; object; object = object->Parent())
        if (auto* control = object->Find<Control>(); control && control->IsEnabled())
            return control;
    return nullptr;
}

bool Control::IsInteractable() const
{
    // Starts at the control's own object, so a group beside it counts too.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable && IsActiveAndEnabled();
}

} // namespace sawline
