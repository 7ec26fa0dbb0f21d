#pragma once

#include "engine/scene/Transform.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sawline {

class Component;

// What stays as it is when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

// Whether a search also looks at objects that are not active.
enum class Search { Active, All };

// A named node of a scene: a transform, components and children, all of which it owns.
class SceneObject final : public Tracked {
public:
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;

    // Cameras choose what they see by layer, 0 to 31. An object that has none of its own is on its parent's.
    static constexpr int defaultLayer = 0;
    std::optional<int> layer;
    int Layer() const { return layer ? *layer : parent ? parent->Layer() : defaultLayer; }

    Transform& GetTransform() const { return *transform; }

    // Building. Inside a scene's builder or Instantiate no handler runs until all is wired;
    // anywhere else a new component's creation and enable handlers run inside Add.
    template<std::derived_from<Transform> Kind = Transform>
    SceneObject& AddChild(std::string childName)
    {
        return Adopt(std::make_unique<SceneObject>(std::move(childName), std::make_unique<Kind>()));
    }

    template<class T, class... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // A new child that carries one component.
    template<class T, class... Args>
    T& AddChildWith(std::string childName, Args&&... args)
    {
        return AddChild(std::move(childName)).Add<T>(std::forward<Args>(args)...);
    }

    // Switching runs the handlers at once. An object that has never been active has run none.
    void SetActive(bool value);
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    // Takes effect at the end of the frame; twice is harmless.
    void Destroy();
    bool IsDoomed() const { return isDoomed; }

    // Lets the object outlive scene changes.
    void KeepAcrossScenes();

    // The tree. The children's span does not survive adding, moving or reordering a child.
    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return childList; }
    SceneObject& Child(size_t index) const { return *childList.at(index); }
    bool IsInside(const SceneObject& ancestor) const; // true for the object itself too
    void SetParent(SceneObject& newParent, Keep keep = Keep::WorldPlacement);
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    std::string Path() const;

    // The first descendant of that name, depth first. Find gives null where Get throws.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    SceneObject& GetDescendant(std::string_view descendantName) const;

    // Components by class or interface. Find gives null where Get throws. The searches include this object.
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    template<class T>
    T* Find() const
    {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template<class T>
    T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            ThrowMissingComponent(typeid(T));
        return *found;
    }

    template<class T>
    T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    template<class T>
    T* FindInChildren(Search search = Search::Active) const
    {
        T* found = Find<T>();
        for (size_t i = 0; !found && i < childList.size(); ++i)
            if (search == Search::All || childList[i]->isActiveSelf)
                found = childList[i]->FindInChildren<T>(search);
        return found;
    }

    template<class T>
    std::vector<T*> AllInChildren(Search search = Search::Active) const
    {
        std::vector<T*> all;
        Visit(search, [&](const SceneObject& object) {
            for (const auto& component : object.components)
                if (T* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
        });
        return all;
    }

    // Calls the visitor for this object and its descendants, parents first. It must not change the tree.
    void Visit(Search search, const auto& visitor) const
    {
        visitor(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : childList)
            if (search == Search::All || child->isActiveSelf)
                child->Visit(search, visitor);
    }

private:
    friend class Lifecycle;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::unique_ptr<Transform> transform;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> ownedChildren;
    std::vector<SceneObject*> childList; // in sibling order
    size_t indexAmongOwned = 0;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool isDoomed = false;
};

} // namespace sawline
