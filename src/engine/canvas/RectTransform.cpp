/*
 * Resolves anchored rectangles into local units and screen positions. Sizes are worked out on
 * demand from the parent's rectangle, while Origin tells the base Transform where the anchors put
 * the pivot. Whatever changes a member that these depend on must therefore call Invalidate.
 */
#include "engine/canvas/RectTransform.h"

#include <stdexcept>

namespace sawline {

RectTransform* RectTransform::Find(const SceneObject& object)
{
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

RectTransform& RectTransform::Of(const SceneObject& object)
{
    RectTransform* rect = Find(object);
    return rect ? *rect : throw std::logic_error(object.Path() + " is not an interface object");
}

void RectTransform::SetPlace(const Place& place)
{
    pivot = place.pivot;
    sizeDelta = place.sizeDelta;
    SetAnchoredPosition(place.position);
    // Comes last because it always invalidates, which also covers the pivot and size written
    // directly above.
    SetAnchors(place.anchorMin, place.anchorMax);
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    if (std::exchange(sizeDelta, value) != value)
        Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Invalidate();
}

Vec2 RectTransform::Size() const
{
    return AnchorSpan() + sizeDelta;
}

Rect RectTransform::LocalRect() const
{
    const Vec2 size = Size();
    // The pivot is the local zero point: 100 by 40 with pivot (0.5, 1) spans x from -50 to 50 and
    // y from -40 to 0.
    return {-pivot * size, (1.0f - pivot) * size};
}

Rect RectTransform::ToScreen(Rect local) const
{
    const Mat4& matrix = LocalToWorld();
    const Vec2 center = TransformPoint(Vec3(local.Center(), 0));
    // Half the extent of the turned rectangle along each screen axis. Turned by 90 degrees, 100 by
    // 40 reaches 20 sideways and 50 up.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * local.Size().x + glm::abs(Vec2(matrix[1])) * local.Size().y) * 0.5f;
    return {center - reach, center + reach};
}

bool RectTransform::ContainsScreenPoint(Vec2 point, float padding) const
{
    const Mat4& matrix = LocalToWorld();
    const glm::mat2 axes(matrix);
    // A matrix flattened to a line or point has no inverse.
    if (glm::determinant(axes) == 0)
        return false;
    // The negative inset grows the rectangle, in local units: at scale 2 a padding of 10 covers 20
    // screen pixels.
    return Insets::All(-padding).Shrink(LocalRect()).Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

Vec3 RectTransform::Origin() const
{
    const Rect parentRect = ParentRect();
    return {parentRect.min + parentRect.Size() * glm::mix(anchorMin, anchorMax, pivot), 0};
}

Rect RectTransform::ParentRect() const
{
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorSpan() const
{
    // Anchors that coincide span nothing, so the parent's size need not be resolved.
    return anchorMin == anchorMax ? Vec2(0) : ParentRect().Size() * (anchorMax - anchorMin);
}

RectTransform& AddRect(Parent parent, std::string name, const Place& place)
{
    RectTransform& rect = RectTransform::Of(parent.object.AddChild<RectTransform>(std::move(name)));
    rect.SetPlace(place);
    return rect;
}

} // namespace sawline
