/*
 * Collects the active children as cells for the subclass to arrange. Inner layouts are rebuilt
 * first, because the outer one reads the sizes they set.
 */
#include "engine/canvas/layout/Layout.h"

namespace sawline {

void Layout::Rebuild()
{
    activeCells.clear();
    for (const SceneObject* child : Object().Children()) {
        if (!child->IsActiveSelf())
            continue;
        if (auto* inner = child->Find<Layout>(); inner && inner->IsEnabled())
            inner->Rebuild();
        if (RectTransform* cell = RectTransform::Find(*child); cell && !cell->ignoresLayout)
            activeCells.push_back(cell);
    }
    Arrange(activeCells);
}

void Layout::PlaceCell(RectTransform& cell, Vec2 upperLeft)
{
    const Rect rect = cell.LocalRect();
    cell.SetLocalPosition({upperLeft - Vec2(rect.min.x, rect.max.y), 0});
}

void Layout::OnLateFrame()
{
    // An enabled layout on the parent rebuilds this one itself, so doing it here too would repeat
    // the work.
    const auto* outer = Object().Parent()->Find<Layout>();
    if (!outer || !outer->IsEnabled())
        Rebuild();
}

} // namespace sawline
