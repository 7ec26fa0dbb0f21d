#pragma once

#include "progression/boosters/BoosterExtended.h"

namespace sawline {

class WagonsController;

// Adds five wagons that do not count towards the train's limit. Its button shows the wagon that would come.
class WagonsAmountBooster : public BoosterExtended {
public:
    explicit WagonsAmountBooster(WagonsController& wagonsController);

    bool IsDisplayable() const override;

private:
    void OnFirstFrame() override;

    std::string AnalyticsEvent() const override;
    std::string RewardText() const override;
    void ActivateBooster() override { StartRoutine(AddWagons()); }

    Routine AddWagons() const;
    void UpdateWagonPreview(int wagonLevel) const;

    Ref<WagonsController> wagonsController;
};

} // namespace sawline
