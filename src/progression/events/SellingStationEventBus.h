#pragma once

#include "core/helpers/SharedAsset.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

namespace sawline {

class Transform;

// What happens at the selling station, for listeners that do not know the station.
class SellingStationEventBus : public SharedAsset<SellingStationEventBus> {
public:
    // The station's position and the load's price before the Income modifier, which listeners may still raise.
    Event<Vec3, double> OnResourcesSold;
    // The cargo wagon begins and ceases to overlap the station's trigger cells.
    Event<> OnWagonCargoEntered;
    Event<> OnWagonCargoCanceled;
    // The station's transform, where the gold flies from, and the income after the modifier.
    Event<Transform&, Vec3, double> OnGoldDropped;

    void TriggerSellResourcesEvent(Vec3 position, double income) const { OnResourcesSold.Raise(position, income); }
    void TriggerWagonCargoEnterEvent() const { OnWagonCargoEntered.Raise(); }
    void TriggerWagonCargoCancelEvent() const { OnWagonCargoCanceled.Raise(); }
    void TriggerDropGoldEvent(Transform& orientation, Vec3 position, double income) const
    {
        OnGoldDropped.Raise(orientation, position, income);
    }
};

} // namespace sawline
