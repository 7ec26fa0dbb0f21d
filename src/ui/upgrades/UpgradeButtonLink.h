#pragma once

#include "engine/canvas/controls/Control.h"
#include "train/upgrades/UpgradeType.h"

namespace sawline {

class UpgradeButton;
class UpgradesController;
struct UpgradeBar;
struct UpgradeOffer;

// Lets a button buy its upgrade, and shows on it what the upgrades controller offers.
class UpgradeButtonLink : public Component {
public:
    UpgradeButtonLink(UpgradeButton& button, UpgradesController& upgrades, UpgradeType type);

private:
    void OnCreate() override;
    void Listen(Event<UpgradeType>& event, std::function<void()> reaction);
    void Show(const UpgradeOffer& offer) const;

    Ref<UpgradeButton> button;
    Ref<UpgradesController> upgrades;
    UpgradeType type;
    PointerEvent lastPress;
};

void LinkUpgradeButtons(const UpgradeBar& bar, UpgradesController& upgrades);

} // namespace sawline
