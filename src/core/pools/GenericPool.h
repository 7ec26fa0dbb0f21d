#pragma once

#include "core/pools/ScenePool.h"

#include <deque>

namespace sawline {

// Keeps components of one kind for reuse. A feature names its pool beside the item (`using TNTPool =
// GenericPool<TNT>;`) and adds it to the scene with `root.AddChildWith<TNTPool>("TNTPool", BuildTNT, 8)`.
template<class T>
class GenericPool : public ScenePool<GenericPool<T>, T> {
public:
    explicit GenericPool(Template<T> itemPrefab, int warmUpItemsCount = 0)
        : itemPrefab(std::move(itemPrefab)), warmUpItemsCount(warmUpItemsCount)
    {
    }

    // The parent of the items; the pool's own object unless this is set.
    Ref<SceneObject> container;
    SceneObject& Container() const { return container ? *container : this->Object(); }

    // The item that has been parked longest, active again, or else a new one.
    T& Get()
    {
        if (pooledItems.empty())
            return SpawnNewItem();
        T& item = *pooledItems.front();
        pooledItems.pop_front();
        item.Object().SetActive(true);
        return item;
    }

    // Parks an item. Return each one once.
    void Add(T& item)
    {
        item.Object().SetActive(false);
        item.Object().SetParent(Container());
        pooledItems.emplace_back(item);
    }

protected:
    virtual T& SpawnNewItem() { return Instantiate(itemPrefab, Container()); }

private:
    void WarmUp() override
    {
        for (int i = 0; i < warmUpItemsCount; ++i)
            Add(SpawnNewItem());
    }

    Template<T> itemPrefab;
    int warmUpItemsCount;
    std::deque<Ref<T>> pooledItems;
};

} // namespace sawline
