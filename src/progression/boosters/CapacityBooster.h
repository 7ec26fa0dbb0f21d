#pragma once

#include "progression/boosters/BoosterExtended.h"

namespace sawline {

class WagonCargo;

// Lets the cargo wagon take any load.
class CapacityBooster : public BoosterExtended {
public:
    explicit CapacityBooster(WagonCargo& wagonCargo);

    bool IsDisplayable() const override;

private:
    std::string AnalyticsEvent() const override;
    std::string RewardText() const override { return {}; } // its button has a sign instead
    void ActivateBooster() override;
    void DeactivateBooster() override;

    Ref<WagonCargo> wagonCargo;
};

} // namespace sawline
