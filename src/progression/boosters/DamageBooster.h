#pragma once

#include "progression/boosters/BoosterExtended.h"

namespace sawline {

class WagonsController;

// Triples the saws' damage, and makes them big and electric.
class DamageBooster : public BoosterExtended {
public:
    explicit DamageBooster(WagonsController& wagonsController);

    bool IsDisplayable() const override;

private:
    std::string AnalyticsEvent() const override;
    std::string RewardText() const override;
    void ActivateBooster() override;
    void DeactivateBooster() override;

    void SetBoost(bool isOn) const;

    Ref<WagonsController> wagonsController;
    RoutineSlot activation;
};

} // namespace sawline
