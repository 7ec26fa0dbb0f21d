/*
 * Builds anchored rectangles in the form that RectTransform resolves.
 */
#include "engine/canvas/Place.h"

namespace sawline {

Place Place::At(Vec2 anchor, Vec2 size, Vec2 offset)
{
    return {anchor, anchor, Anchor::center, offset, size};
}

Place Place::Inside(Vec2 anchor, Vec2 size, Vec2 margin)
{
    // The offset pulls the centre back in: at topRight, size 100 by 50 with margin 10 gives -0.5 *
    // (120, 70) = (-60, -35), so the right side ends 10 from the edge.
    return At(anchor, size, (Anchor::center - anchor) * (size + margin * 2.0f));
}

Place Place::Fill(Insets insets)
{
    return {Anchor::bottomLeft, Anchor::topRight, Anchor::center, insets.Shrink({}).Center(), -insets.Size()};
}

Place Place::Top(float height, Insets insets)
{
    const Place filled = Fill(insets);
    return {
        Anchor::topLeft, Anchor::topRight, Anchor::top, {filled.position.x, -insets.top}, {filled.sizeDelta.x, height}};
}

Place Place::Bottom(float height, Insets insets)
{
    const Place filled = Fill(insets);
    return {Anchor::bottomLeft,
            Anchor::bottomRight,
            Anchor::bottom,
            {filled.position.x, insets.bottom},
            {filled.sizeDelta.x, height}};
}

Place Place::Moved(Vec2 offset) const
{
    return {anchorMin, anchorMax, pivot, position + offset, sizeDelta};
}

Place Place::WithPivot(Vec2 newPivot) const
{
    // Only sizeDelta counts here, because RectTransform::Origin already moves with the pivot
    // across the span of the anchors.
    return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
}

} // namespace sawline
