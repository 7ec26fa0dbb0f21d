#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"
#include "train/upgrades/UpgradeType.h"

namespace sawline {

class TrainMovementController;
class WagonCargo;
class WagonsController;

// What an upgrade's button shows: the max mark, else the free mark, else the price.
struct UpgradeOffer {
    double price = 0;
    std::optional<int> level; // merging has none
    bool isAllowed = false;
    bool isFree = false;
    bool isMax = false;
};

// Sells the four train upgrades for coins, and tells their buttons what to show.
class UpgradesController : public SceneSingleton<UpgradesController>,
                           public IOrderable,
                           public ICacheInitializationReceiver,
                           public ICacheDeinitializationReceiver {
public:
    UpgradesController(TrainMovementController& movement, WagonsController& wagons, WagonCargo& cargo);

    // For a button that has accepted a press. False, and nothing is charged, when there is nothing to add or merge.
    bool Buy(UpgradeType type);

    double Price(UpgradeType type) const;
    int PriceLevel(UpgradeType type) const { return StateOf(type).priceLevel; }
    void RisePrice(UpgradeType type) { ++StateOf(type).priceLevel; }
    UpgradeOffer OfferOf(UpgradeType type) const;

    // The next purchase costs nothing, if the upgrade is possible now.
    void MakeFree(UpgradeType type);
    bool IsFree(UpgradeType type) const { return StateOf(type).isFree; }

    // The buttons start locked, and are left to the tutorials until this is on.
    void EnableUpgradeButtonsOverriding();
    void DisableUpgradeButtonsOverriding() { isOverridingUpgradeButtons = false; }
    void RefreshButton(UpgradeType type) const;

    void OnInitialize(const Cache* cache) override;
    void OnDeinitialize(Cache& cache) override;

    // For the buttons. One whose free state is used plays that out and then calls RefreshButton, unless the purchase
    // itself renews the state.
    Event<UpgradeType, const UpgradeOffer&> OnOfferChanged;
    Event<UpgradeType> OnFreeStateStarted;
    Event<UpgradeType> OnFreeStateUsed;
    Event<UpgradeType> OnFreeStateRenewed;
    Event<int> OnMergeLevelUpdated; // the level of the pair that would merge

    Event<> OnWagonBought;
    Event<UpgradeType> OnUpgraded;

private:
    struct UpgradeState {
        int priceLevel = 1;
        bool isFree = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    UpgradeState& StateOf(UpgradeType type) { return states[static_cast<size_t>(type)]; }
    const UpgradeState& StateOf(UpgradeType type) const { return states[static_cast<size_t>(type)]; }

    bool IsExhausted(UpgradeType type) const;
    std::optional<int> ShownLevel(UpgradeType type) const;
    bool Perform(UpgradeType type) const;
    void Charge(UpgradeType type);
    void RefreshAllButtons() const;

    Ref<TrainMovementController> trainMovementController;
    Ref<WagonsController> wagonsController;
    Ref<WagonCargo> wagonCargo;
    std::array<UpgradeState, allUpgradeTypes.size()> states;
    bool isOverridingUpgradeButtons = false;
};

} // namespace sawline
