#pragma once

#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"

#include <optional>

namespace sawline {

class GridCreator;
class TrainMovementController;
class WagonCargo;

// Turns a share of the loop into seconds. The loop grows, so it is measured anew between each two station entries.
class TrackMeter : public SceneSingleton<TrackMeter>, public IOrderable, public ILongtermInitializationReceiver {
public:
    Ref<GridCreator> gridCreator;
    Ref<WagonCargo> wagonCargo;
    Ref<TrainMovementController> trainMovementController;

    // Before the grid creator, which reports the first length.
    void OnInitialize() override;

    float GetCircleLength() const;
    // At top speed, which the given modifier raises beyond the Speed stat.
    float GetCirclePercentPassTime(float circlePercent, std::optional<float> additionalSpeedModifier = {}) const;

private:
    void OnTrackInitialize(int trackNodesCount) { lastCircleTrackNodesAmount = trackNodesCount; }
    void OnActiveNodeSwitch() { ++currentCircleTrackNodesAmount; }
    void UpdateLastCircleTrackNodesAmount();

    bool isFirstCircle = true; // which starts just anywhere
    int currentCircleTrackNodesAmount = 0;
    int lastCircleTrackNodesAmount = 0;
};

} // namespace sawline
