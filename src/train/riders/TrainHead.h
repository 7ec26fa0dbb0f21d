#pragma once

#include "train/riders/WagonBase.h"

#include <vector>

namespace sawline {

// The rider at the front, which knows its wagons: all that the world needs to know of a locomotive.
class TrainHead : public BaseTrackUser {
public:
    // The wagons, front to back. Connecting one twice, or disconnecting a stranger, does nothing.
    int ConnectedWagonsCount() const { return static_cast<int>(wagons.size()); }
    WagonBase& GetConnectedWagon(int wagonIndex) const { return *wagons.at(wagonIndex); }
    void ConnectWagon(WagonBase& wagon);
    void DisconnectWagon(WagonBase& wagon);

    // The box around the whole train.
    BoundingBox2D BlockedAreaWithWagons() const;

protected:
    std::vector<Ref<WagonBase>> wagons;
};

} // namespace sawline
