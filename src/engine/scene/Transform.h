#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Ref.h"

#include <cstdint>

namespace sawline {

class SceneObject;

// Where a scene object stands, relative to its parent and in the world. Angles are degrees.
class Transform : public Tracked {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    virtual ~Transform() = default;

    SceneObject& Object() const { return *object; }
    Transform* Parent() const;

    // Relative to the parent.
    Vec3 LocalPosition() const { return Origin() + offset; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 position) { SetOffset(position - Origin()); }
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    // In the world.
    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    // The object's own axes in the world. Setting forward or right turns about up, also for an exact reversal.
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void SetRight(Vec3 direction) { SetRotation(FromToRotation(Axis::right, direction)); }
    void SetUp(Vec3 direction) { SetRotation(FromToRotation(Axis::up, direction)); }
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    // Turns about the object's own axes.
    void Rotate(Vec3 axis, float degrees) { SetLocalRotation(glm::normalize(rotation * AngleAxis(degrees, axis))); }
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(glm::normalize(rotation * FromEuler(eulerAngles))); }

    // Between the object's space and the world. Along an axis of scale 0 the way back gives 0.
    const Mat4& LocalToWorld() const
    {
        if (isStale)
            UpdateMatrix();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Changes whenever the world matrix does, for those who cache something made from it.
    uint32_t Revision() const
    {
        LocalToWorld();
        return revision;
    }

protected:
    // A kind of transform may measure its position from another point than the parent's pivot.
    // It calls Invalidate when that point moves.
    virtual Vec3 Origin() const { return {}; }
    Vec3 Offset() const { return offset; }
    void SetOffset(Vec3 value);
    void Invalidate();

private:
    friend class SceneObject;

    void UpdateMatrix() const;

    SceneObject* object = nullptr;
    Vec3 offset{0};
    Quat rotation;
    Vec3 scale{1};
    mutable Mat4 localToWorld;
    mutable uint32_t revision = 0;
    mutable bool isStale = true; // if so, all descendants are too
};

} // namespace sawline
