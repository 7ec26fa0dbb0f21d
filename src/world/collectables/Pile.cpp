/*
 * Keeps collectables in order and maps an index to a slot in a stack of layers, each a child
 * transform of the container. Pushes add layers when they are needed, and a pile that shrinks
 * keeps them for later. The derived pile also maintains the sums of capacity and value.
 */
#include "world/collectables/Pile.h"

#include "engine/scene/SceneObject.h"
#include "world/collectables/CollectableResource.h"

#include <fmt/core.h>

namespace sawline {

Pile::Pile(int width, int depth, float cellSize, Transform& container, bool isReverseOrder)
    : width(width),
      depth(depth),
      cellSize(cellSize),
      isReverseOrder(isReverseOrder),
      container(container),
      containerBaseOffset(container.LocalPosition())
{
}

void Pile::Push(Item item)
{
    items.Enqueue(std::move(item));
    // With 6 slots per layer, the seventh push makes (7 + 5) / 6 = 2 filled layers and so adds the
    // second.
    if (FilledLayersCount() > std::ssize(layers))
        AddLayer();
}

Pile::Item Pile::Pull()
{
    return isReverseOrder ? items.Dequeue() : items.TakeNewest();
}

const Pile::Item& Pile::Peek(int position) const
{
    if (position < 0 || position >= Count())
        throw std::out_of_range("The pile has no such item");
    // Index 0 is the oldest item, so position 0 matches what Pull would take in either order.
    return items[isReverseOrder ? position : Count() - 1 - position];
}

Vec3 Pile::GetItemLocalPosition(int index) const
{
    // With width 3, depth 2 and cells of 0.5, index 10 is column 1, row 1 of its layer, centred at
    // 0.75, 0.75. The height is 0 because the layer itself is raised.
    const Vec2 slot(index % width, index % SlotsPerLayer() / width);
    const Vec2 center = slot * cellSize + cellSize * 0.5f;
    return {center.x, 0, center.y};
}

Vec3 Pile::GetItemWorldPosition(int index) const
{
    return LayerOf(index).TransformPoint(GetItemLocalPosition(index));
}

void Pile::AddToLayer(int index, CollectableResource& collectable) const
{
    collectable.SetParent(&LayerOf(index), true, true);
}

void Pile::SetContainerOffset(Vec3 offset) const
{
    // Offsets count from the resting place and do not add up, so a zero offset brings the pile
    // back.
    if (container)
        container->SetLocalPosition(containerBaseOffset + offset);
}

void Pile::SetLayerOffset(int layerIndex, Vec3 offset) const
{
    if (layerIndex >= 0 && layerIndex < std::ssize(layers) && layers[layerIndex])
        layers[layerIndex]->SetLocalPosition(offset + Axis::up * (cellSize * static_cast<float>(layerIndex)));
}

void Pile::AddLayer()
{
    const int layerIndex = static_cast<int>(layers.size());
    layers.emplace_back(container->Object().AddChild(fmt::format("Layer {}", layerIndex)).GetTransform());
    // Works only once the layer is in the list, because SetLayerOffset ignores an index beyond it.
    SetLayerOffset(layerIndex, Vec3(0));
}

void CollectableResourcesPile::Push(Item item)
{
    // Read before the item is moved away. Pull subtracts the values of that moment, so tier and
    // price must not change while a piece is in the pile.
    utilizedCapacity += item->Tier.Capacity;
    price += item->Value();
    Pile::Push(std::move(item));
}

Pile::Item CollectableResourcesPile::Pull()
{
    Item item = Pile::Pull();
    utilizedCapacity -= item->Tier.Capacity;
    price -= item->Value();
    return item;
}

} // namespace sawline
