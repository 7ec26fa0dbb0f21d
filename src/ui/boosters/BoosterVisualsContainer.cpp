/*
 * Hangs the active buttons one below the other on each late frame, then scales the column as a
 * whole.
 */
#include "ui/boosters/BoosterVisualsContainer.h"

#include "ui/hud/Hud.h"
#include "ui/kit/Metrics.h"

namespace sawline {

void BoosterVisualsContainer::OnLateFrame()
{
    float offset = 0;
    for (const Ref<RectTransform>& element : elements) {
        if (!element->Object().IsActiveInHierarchy())
            continue;
        element->SetAnchoredPosition({0, -offset});
        offset += (element->Size().y + distanceBetweenElements) * element->LocalScale().y;
    }

    RectTransform& column = RectTransform::Of(Object());
    // The offset counts a gap after the last button too, so the room gets one as well. With height
    // 300, gap 10 and three buttons of 100, the scale is 310 / 330, about 0.94; two buttons leave
    // it at 1.
    const float room = column.Size().y + distanceBetweenElements;
    column.SetLocalScale(room / std::max(offset, room));
}

BoosterVisualsContainer& BuildBoosterVisualsContainer(const Hud& hud)
{
    auto& column = AddRectWith<BoosterVisualsContainer>(hud.boosters, "BoosterVisualsContainer",
                                                        Place::Fill().WithPivot(Anchor::topRight));
    column.distanceBetweenElements = Space::small;
    return column;
}

} // namespace sawline
