#pragma once

#include "progression/abilities/UniqueAttributeHandler.h"
#include "train/upgrades/UpgradeType.h"

namespace sawline {

class UpgradesController;

// An upgrade, paid or free, makes the next one of its kind free.
class FreeUpgradeAttributeHandler : public UniqueAttributeHandler {
public:
    Ref<UpgradesController> upgradesController;

    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::FreeUpgrade; }

private:
    void OnFirstFrame() override;
    void OnUpgrade(UpgradeType type) const;
};

} // namespace sawline
