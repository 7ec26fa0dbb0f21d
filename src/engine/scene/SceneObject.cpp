/*
 * Keeps the tree of scene objects and tells Lifecycle what changes in it. A parent owns its
 * children through ownedChildren, in no particular order, while childList holds the same objects
 * in sibling order; Adopt and Detach change both together. Whether an object is active in the
 * hierarchy is stored in each object, and RefreshActivity brings it up to date after a switch or a
 * move.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeName.h"

#include <fmt/core.h>

namespace sawline {

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : name(std::move(name)), transform(std::move(transform))
{
    this->transform->object = this;
}

SceneObject::~SceneObject()
{
    // Emptied before the owned children are freed, so a search made during their destruction meets
    // no dead object.
    childList.clear();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    SceneObject& adopted = *child;
    adopted.parent = this;
    adopted.indexAmongOwned = ownedChildren.size();
    ownedChildren.push_back(std::move(child));
    childList.push_back(&adopted);
    adopted.transform->Invalidate();
    // A bare object has nobody to notify and takes over the activity silently. Any other keeps its
    // old flag, so that RefreshActivity can notice the difference and have the handlers run.
    if (adopted.components.empty() && adopted.childList.empty())
        adopted.isActiveInHierarchy = adopted.isActiveSelf && isActiveInHierarchy;
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    auto& siblings = parent->ownedChildren;
    // The last child fills the gap, which saves a search: taking b out of [a, b, c, d] leaves [a,
    // d, c], with d at index 1. The object must have a parent.
    siblings.back()->indexAmongOwned = indexAmongOwned;
    std::swap(siblings[indexAmongOwned], siblings.back());
    std::unique_ptr<SceneObject> self = std::move(siblings.back());
    siblings.pop_back();
    std::erase(parent->childList, this);
    parent = nullptr;
    return self;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    // Must come before Introduce, which runs the first handlers inside this call when no builder
    // is active.
    component->object = this;
    Lifecycle::Introduce(*components.emplace_back(std::move(component)));
}

void SceneObject::SetActive(bool value)
{
    isActiveSelf = value;
    RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    const bool isActive = isActiveSelf && (!parent || parent->isActiveInHierarchy);
    // Switching a child under an inactive parent changes only its own flag, and no handler runs.
    if (isActive == isActiveInHierarchy)
        return;
    // The flags change before the first handler runs, so handlers see the new state throughout.
    Visit(Search::Active, [isActive](SceneObject& object) { object.isActiveInHierarchy = isActive; });
    Lifecycle::ActivityChanged(*this);
}

void SceneObject::Destroy()
{
    // A second call queues nothing, and an object without a parent is left alone.
    if (parent && !std::exchange(isDoomed, true))
        Lifecycle::DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes()
{
    SetParent(Scenes::KeptRoot());
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep)
{
    if (parent == &newParent)
        return;
    // A root has no owner to take it from, and a parent from its own subtree would close a loop.
    if (!parent || newParent.IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of {}", Path(), newParent.Path()));

    // Read before the move, while the old parent still determines them.
    const Vec3 position = transform->Position();
    const Quat rotation = transform->Rotation();
    const Vec3 worldScale = transform->WorldScale();
    newParent.Adopt(Detach());
    if (keep == Keep::WorldPlacement) {
        const Vec3 parentScale = newParent.transform->WorldScale();
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. With a zero in the
        // parent's scale there is no quotient, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            transform->SetLocalScale(worldScale / parentScale);
    }
    // Comes last, so handlers find the object in its final place.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->childList, this) - parent->childList.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->childList;
    std::erase(siblings, this);
    // The index counts among the other siblings, as the object has been taken out: moving a to 1
    // in [a, b, c] gives [b, a, c]. Values beyond either end are clamped to it.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

// Searches depth first, a child's whole subtree before its next sibling, and the first match wins.
// The object itself is not considered, but inactive ones are.
SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const
{
    for (SceneObject* child : childList)
        if (SceneObject* found = child->name == descendantName ? child : child->FindDescendant(descendantName))
            return found;
    return nullptr;
}

SceneObject& SceneObject::GetDescendant(std::string_view descendantName) const
{
    SceneObject* found = FindDescendant(descendantName);
    return found ? *found : throw std::logic_error(fmt::format("{} holds no \"{}\"", Path(), descendantName));
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

} // namespace sawline
