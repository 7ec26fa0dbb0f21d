/*
 * Converts between a transform's local values and the world. A setter that changes something marks
 * the transform and its descendants stale, and the matrix is rebuilt only when it is next asked
 * for. Rotation, WorldScale and InverseTransformPoint walk up the parents instead of reading the
 * matrix.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace sawline {

Transform* Transform::Parent() const
{
    const SceneObject* parent = object->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetOffset(Vec3 value)
{
    if (std::exchange(offset, value) != value)
        Invalidate();
}

void Transform::SetLocalRotation(Quat value)
{
    if (std::exchange(rotation, value) != value)
        Invalidate();
}

void Transform::SetLocalScale(Vec3 value)
{
    if (std::exchange(scale, value) != value)
        Invalidate();
}

Quat Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * rotation : rotation;
}

Vec3 Transform::WorldScale() const
{
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * scale : scale;
}

void Transform::SetPosition(Vec3 position)
{
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat value)
{
    const Transform* parent = Parent();
    // The conjugate undoes the parent's rotation only as long as rotations have unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    const Transform* parent = Parent();
    // Undoes the parents first, then position, rotation and scale. With no parent or rotation,
    // position 3 and scale 2, world 7 becomes (7 - 3) / 2 = 2.
    Vec3 local = glm::conjugate(rotation) * ((parent ? parent->InverseTransformPoint(world) : world) - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = scale[axis] == 0 ? 0 : local[axis] / scale[axis];
    return local;
}

void Transform::Invalidate()
{
    // Descendants of a stale transform are stale already, so the walk can end here.
    if (std::exchange(isStale, true))
        return;
    for (const SceneObject* child : object->Children())
        child->GetTransform().Invalidate();
}

void Transform::UpdateMatrix() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                     Vec4(LocalPosition(), 1));
    const Transform* parent = Parent();
    // Asking the parent refreshes it first, which keeps a fresh transform from standing under a
    // stale one; Invalidate relies on that.
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    isStale = false;
    ++revision;
}

} // namespace sawline
