/*
 * Sums the paddings, the widths of the active children and a spacing after each of these but the
 * object's last child, and makes that the object's own width.
 */
#include "items/widgets/SimpleHorizontalSizeFitter.h"

#include "engine/canvas/RectTransform.h"

namespace sawline {

void SimpleHorizontalSizeFitter::AdjustSize()
{
    if (Object().IsActiveInHierarchy())
        StartRoutine(AdjustNextFrame());
}

Routine SimpleHorizontalSizeFitter::AdjustNextFrame()
{
    co_await NextFrame();
    float width = paddingLeft + paddingRight;
    // Paddings of 10 and 10, a spacing of 5 and children 100 and 50 wide give 20 + 105 + 50 = 175.
    for (const SceneObject* child : Object().Children())
        if (const RectTransform* rect = RectTransform::Find(*child); rect && child->IsActiveSelf())
            width += rect->Size().x + (child == Object().Children().back() ? 0 : spacing);
    RectTransform::Of(Object()).SetWidth(width);
}

} // namespace sawline
