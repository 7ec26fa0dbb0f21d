#pragma once

#include "engine/canvas/Place.h"
#include "engine/scene/Component.h"

namespace sawline {

// The transform of an interface object: a rectangle anchored in its parent's. Under a canvas its own units are
// reference pixels and its world position is the screen position of its pivot.
class RectTransform final : public Transform {
public:
    // The object's rectangle. Find gives null where Of throws.
    static RectTransform* Find(const SceneObject& object);
    static RectTransform& Of(const SceneObject& object);

    Place GetPlace() const { return {anchorMin, anchorMax, pivot, AnchoredPosition(), sizeDelta}; }
    void SetPlace(const Place& place);

    // The members of the place, one at a time.
    Vec2 AnchoredPosition() const { return Offset(); }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchoredPosition(Vec2 position) { SetOffset(Vec3(position, Offset().z)); }
    void SetSizeDelta(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);

    // The size that results from the anchors and the size delta.
    Vec2 Size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta.x, height - AnchorSpan().y}); }

    // The rectangle around its own pivot, and the upright box around it on the screen.
    Rect LocalRect() const;
    Rect ScreenBounds() const { return ToScreen(LocalRect()); }

    Rect ToScreen(Rect local) const;
    Vec2 ScreenToLocal(Vec2 point) const { return InverseTransformPoint(Vec3(point, 0)); }

    // Never true at scale 0.
    bool ContainsScreenPoint(Vec2 point, float padding = 0) const;

    // A layout on the parent leaves this rectangle alone, as it should a background.
    bool ignoresLayout = false;

private:
    Vec3 Origin() const override;
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;

    Vec2 anchorMin = Anchor::center;
    Vec2 anchorMax = Anchor::center;
    Vec2 pivot = Anchor::center;
    Vec2 sizeDelta{0};
};

// The parent of a new interface object, given as an object, its transform or any of its components.
struct Parent {
    Parent(SceneObject& object) : object(object) {}
    Parent(const Transform& transform) : object(transform.Object()) {}
    Parent(const Component& component) : object(component.Object()) {}

    SceneObject& object;
};

RectTransform& AddRect(Parent parent, std::string name, const Place& place = Place::Fill());

// A new rectangle that carries one component.
template<class T, class... Args>
T& AddRectWith(Parent parent, std::string name, const Place& place, Args&&... args)
{
    return AddRect(parent, std::move(name), place).Object().Add<T>(std::forward<Args>(args)...);
}

} // namespace sawline
