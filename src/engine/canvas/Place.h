#pragma once

#include "engine/math/Vector.h"

namespace sawline {

// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline const Vec2 topLeft{0, 1};
inline const Vec2 top{0.5f, 1};
inline const Vec2 topRight{1, 1};
inline const Vec2 left{0, 0.5f};
inline const Vec2 center{0.5f, 0.5f};
inline const Vec2 right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0};
inline const Vec2 bottom{0.5f, 0};
inline const Vec2 bottomRight{1, 0};
} // namespace Anchor

// Distances inwards from the edges of a rectangle: `{.left = 40, .top = 20}`, or `Insets::All(40)`.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static Insets All(float inset) { return {inset, inset, inset, inset}; }
    static Insets Sides(float horizontal, float vertical = 0) { return {horizontal, horizontal, vertical, vertical}; }

    Vec2 Size() const { return {left + right, top + bottom}; }
    Rect Shrink(Rect rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// Where a rectangle lies in its parent, in reference pixels with y up.
struct Place {
    // Fractions of the parent. When they differ, the rectangle stretches with it.
    Vec2 anchorMin = Anchor::center;
    Vec2 anchorMax = Anchor::center;
    Vec2 pivot = Anchor::center; // the point that it turns, scales and grows about
    Vec2 position{0};            // of the pivot, from the anchors
    Vec2 sizeDelta{0};           // added to the span of the anchors

    // In the middle of the parent, or wherever a layout puts it.
    static Place Sized(Vec2 size) { return At(Anchor::center, size); }

    // Centred on a point of the parent.
    static Place At(Vec2 anchor, Vec2 size, Vec2 offset = {});

    // Inside the parent, against an edge or in a corner, and the margin away from it.
    static Place Inside(Vec2 anchor, Vec2 size, Vec2 margin = {});

    // The whole parent.
    static Place Fill(Insets insets = {});

    // A band across the parent, with its pivot on the edge that it hangs from or stands on.
    static Place Top(float height, Insets insets = {});
    static Place Bottom(float height, Insets insets = {});

    Place Moved(Vec2 offset) const;

    // The same rectangle with another pivot.
    Place WithPivot(Vec2 newPivot) const;
};

} // namespace sawline
