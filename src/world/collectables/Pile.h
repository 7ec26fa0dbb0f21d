#pragma once

#include "core/collections/RingQueue.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace sawline {

class CollectableResource;

// A heap of collectables in layers of width x depth slots. It keeps their order and says where each slot is;
// putting an item there is up to its user.
class Pile : public Tracked {
public:
    using Item = std::shared_ptr<CollectableResource>;

    // The layers become children of the container. In reverse order the oldest item leaves first, else the newest.
    Pile(int width, int depth, float cellSize, Transform& container, bool isReverseOrder);
    virtual ~Pile() = default;

    int Count() const { return static_cast<int>(items.Count()); }
    int FilledLayersCount() const { return (Count() + SlotsPerLayer() - 1) / SlotsPerLayer(); }

    virtual void Push(Item item);
    virtual Item Pull(); // throws when the pile is empty

    // The item that Pull would give after `position` others. Throws when there is none.
    const Item& Peek(int position = 0) const;

    // The middle of a slot: inside its layer, and in the world. The layer must have been reached by a push.
    Vec3 GetItemLocalPosition(int index) const;
    Vec3 GetItemWorldPosition(int index) const;

    // Makes the slot's layer carry the collectable, which stays where it is.
    void AddToLayer(int index, CollectableResource& collectable) const;

    // Move the whole pile, or one layer, away from its resting place.
    void SetContainerOffset(Vec3 offset) const;
    void SetLayerOffset(int layerIndex, Vec3 offset) const;

private:
    int SlotsPerLayer() const { return width * depth; }
    Transform& LayerOf(int index) const { return *layers.at(index / SlotsPerLayer()); }
    void AddLayer();

    int width;
    int depth;
    float cellSize;
    bool isReverseOrder;
    Ref<Transform> container;
    Vec3 containerBaseOffset;
    RingQueue<Item> items;
    std::vector<Ref<Transform>> layers; // never removed
};

// A pile that sums what it holds.
class CollectableResourcesPile final : public Pile {
public:
    using Pile::Pile;

    int UtilizedCapacity() const { return utilizedCapacity; }
    double Price() const { return price; }

    void Push(Item item) override;
    Item Pull() override;

private:
    int utilizedCapacity = 0;
    double price = 0;
};

} // namespace sawline
