/*
 * Keeps the wagons behind the front rider in the order in which they were connected, and merges
 * their blocked areas with its own into one box.
 */
#include "train/riders/TrainHead.h"

#include <algorithm>

namespace sawline {

void TrainHead::ConnectWagon(WagonBase& wagon)
{
    if (std::ranges::find(wagons, &wagon, &Ref<WagonBase>::Get) == wagons.end())
        wagons.emplace_back(wagon);
}

void TrainHead::DisconnectWagon(WagonBase& wagon)
{
    std::erase(wagons, Ref(wagon));
}

BoundingBox2D TrainHead::BlockedAreaWithWagons() const
{
    BoundingBox2D box = BlockedArea();
    for (const Ref<WagonBase>& wagon : wagons)
        box.Encapsulate(wagon->BlockedArea());
    return box;
}

} // namespace sawline
