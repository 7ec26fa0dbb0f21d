/*
 * Measures the loop by counting the track nodes that the cargo wagon passes between two station
 * entries, and turns a share of that length into seconds at the train's current top speed. The
 * grid creator's event gives a starting count, so it must be subscribed to before the track is
 * reported. From then on each station entry closes one count and opens the next, and the length
 * getter reads the last closed one.
 */
#include "progression/attributes/system/TrackMeter.h"

#include "progression/events/SellingStationEventBus.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/cargo/WagonCargo.h"
#include "train/movement/TrainMovementController.h"
#include "world/level/GridCreator.h"
#include "world/track/TrackNode.h"

namespace sawline {

void TrackMeter::OnInitialize()
{
    gridCreator->OnTrackInitialized.Subscribe(*this, &TrackMeter::OnTrackInitialize);
    SellingStationEventBus::Shared().OnWagonCargoEntered.Subscribe(*this,
                                                                   &TrackMeter::UpdateLastCircleTrackNodesAmount);
    wagonCargo->OnActiveNodeSwitch.Subscribe(*this, &TrackMeter::OnActiveNodeSwitch);
}

void TrackMeter::UpdateLastCircleTrackNodesAmount()
{
    // The first count covers just part of a loop, so it is dropped: 7 nodes passed before the
    // first entry leave a reported 40 in place.
    if (!std::exchange(isFirstCircle, false))
        lastCircleTrackNodesAmount = currentCircleTrackNodesAmount;
    currentCircleTrackNodesAmount = 0;
}

float TrackMeter::GetCircleLength() const
{
    return TrackNode::Length * static_cast<float>(lastCircleTrackNodesAmount);
}

float TrackMeter::GetCirclePercentPassTime(float circlePercent, std::optional<float> additionalSpeedModifier) const
{
    const TrainMovementController& movement = *trainMovementController;
    float speed = movement.MaxSpeed();
    if (additionalSpeedModifier) {
        const float modifier = StatModifiersProvider::Shared().GetStatModifier(StatType::Speed).GetBaseValueModifier();
        // The stat's own modifier is added in, as the given one comes on top of it and does not
        // replace it.
        speed = movement.GetMaxSpeedWithModifier(*additionalSpeedModifier + modifier);
    }
    // Example: length 100, share 0.5, speed 4, temporal speed 1 and multiplier 2 give 50 / 10 = 5
    // seconds.
    return GetCircleLength() * circlePercent / ((speed + movement.TemporalSpeed()) * movement.SpeedMultiplier());
}

} // namespace sawline
