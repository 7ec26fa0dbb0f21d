/*
 * Sells the upgrades, keeps their price levels and tells listeners what is on offer. What differs
 * between the types sits mostly in the kinds table, which the shared code reads through KindOf. A
 * purchase checks the coins, performs the upgrade, charges for it and then raises its events.
 * Changes of the coins or the train's layout refresh the offers. OnInitialize loads the price
 * levels from the cache and OnDeinitialize writes them back.
 */
#include "train/upgrades/UpgradesController.h"

#include "core/audio/AudioService.h"
#include "persistence/cache/Cache.h"
#include "persistence/wallet/Inventory.h"
#include "targeting/ads/ADS.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "train/cargo/WagonCargo.h"
#include "train/movement/TrainMovementController.h"
#include "train/upgrades/UpgradesControllerConfig.h"
#include "train/wagons/WagonsController.h"

namespace sawline {

namespace {

// What differs between the upgrades, by UpgradeType.
struct UpgradeKind {
    // Pointers to members name a field without an object; they are applied later to the loaded
    // configuration and to the cached state.
    LevelTable UpgradesControllerConfig::* prices;
    int TrainUpgradePricesState::* savedLevel;
    SfxTypeID sound;
};

// Rows must stand in the order of UpgradeType, since KindOf indexes by its value. The array size
// follows allUpgradeTypes, but a forgotten row still compiles and leaves null member pointers at
// the end.
constexpr std::array<UpgradeKind, allUpgradeTypes.size()> kinds{{
    {&UpgradesControllerConfig::addWagonPriceOptions, &TrainUpgradePricesState::addWagon, SfxTypeID::AddWagon},
    {&UpgradesControllerConfig::mergeWagonsPriceOptions, &TrainUpgradePricesState::mergeWagons, SfxTypeID::MergeWagons},
    {&UpgradesControllerConfig::increaseSpeedPriceOptions, &TrainUpgradePricesState::increaseSpeed,
     SfxTypeID::SpeedUpgrade},
    {&UpgradesControllerConfig::increaseCapacityPriceOptions, &TrainUpgradePricesState::increaseCapacity,
     SfxTypeID::CapacityUpgrade},
}};

const UpgradeKind& KindOf(UpgradeType type)
{
    return kinds[static_cast<size_t>(type)];
}

const LevelTable& PricesOf(UpgradeType type)
{
    return Config<UpgradesControllerConfig>().*KindOf(type).prices;
}

} // namespace

UpgradesController::UpgradesController(TrainMovementController& movement, WagonsController& wagons, WagonCargo& cargo)
    : trainMovementController(movement), wagonsController(wagons), wagonCargo(cargo)
{
}

void UpgradesController::OnEnable()
{
    Inventory::Shared().coins.OnValueChanged.Subscribe(*this, &UpgradesController::RefreshAllButtons);
    // A new layout can change the wagon limit, the lowest wagon level and the possible merges,
    // which affect these two offers alone.
    wagonsController->OnTrainLayoutChange.Subscribe(*this, [this] {
        RefreshButton(UpgradeType::AddWagon);
        RefreshButton(UpgradeType::MergeWagons);
    });
}

void UpgradesController::OnDisable()
{
    Inventory::Shared().coins.OnValueChanged.Unsubscribe(*this);
    if (wagonsController)
        wagonsController->OnTrainLayoutChange.Unsubscribe(*this);
}

void UpgradesController::OnInitialize(const Cache* cache)
{
    for (const UpgradeType type : allUpgradeTypes) {
        if (cache)
            StateOf(type).priceLevel = cache->economyState.trainUpgradePricesState.*KindOf(type).savedLevel;
        // Raised directly because RefreshButton stays silent until overriding is enabled. This
        // first offer carries just price and level, and its other fields keep their defaults.
        OnOfferChanged.Raise(type, {.price = Price(type), .level = ShownLevel(type)});
    }
    RefreshAllButtons();
}

void UpgradesController::OnDeinitialize(Cache& cache)
{
    for (const UpgradeType type : allUpgradeTypes)
        cache.economyState.trainUpgradePricesState.*KindOf(type).savedLevel = PriceLevel(type);
}

double UpgradesController::Price(UpgradeType type) const
{
    return PricesOf(type).At(PriceLevel(type));
}

bool UpgradesController::Buy(UpgradeType type)
{
    // A button that has just shed its free state stays green until its animation ends, and a second tap then must
    // not get the next upgrade for nothing.
    if (!IsFree(type) && Inventory::Shared().coins.Value() < Price(type)) {
        // Sends the current offer again, so that a button showing an outdated state is corrected.
        RefreshButton(type);
        return false;
    }
    // Nothing has been charged yet, so a refused wagon or merge costs nothing.
    if (!Perform(type))
        return false;
    // Has to come before Charge, which clears the free state that selects the sound.
    AudioService::Instance->PlaySfx(IsFree(type) ? SfxTypeID::FreeUpgrade : KindOf(type).sound);
    Charge(type);

    if (type == UpgradeType::AddWagon)
        OnWagonBought.Raise();
    OnUpgraded.Raise(type);
    // Charge has cleared the free state, so it is set here only if the upgrade was made free again
    // during the calls above.
    if (IsFree(type))
        OnFreeStateRenewed.Raise(type);
    ADS::Instance->TryShowInterstitial(AnalyticsEventsLibrary::trainUpgrade);
    return true;
}

// False means that the train refused the wagon or the merge. Speed and capacity report success in
// every case.
bool UpgradesController::Perform(UpgradeType type) const
{
    switch (type) {
    case UpgradeType::AddWagon:
        return wagonsController->AddWagon(false);
    case UpgradeType::MergeWagons:
        return wagonsController->TryMergeWagonsPair();
    case UpgradeType::IncreaseSpeed:
        trainMovementController->IncreaseMaxSpeed();
        break;
    case UpgradeType::IncreaseCapacity:
        wagonCargo->IncreaseCapacity();
        break;
    }
    return true;
}

// A free purchase raises the price too.
void UpgradesController::Charge(UpgradeType type)
{
    // Read before RisePrice, which moves the level on; afterwards Price would give the cost of the
    // next purchase.
    const double price = Price(type);
    RisePrice(type);

    GenericCounterDouble& coins = Inventory::Shared().coins;
    // The flag is read and cleared in one step, so listeners of OnFreeStateUsed already find the
    // upgrade no longer free.
    if (std::exchange(StateOf(type).isFree, false))
        OnFreeStateUsed.Raise(type);
    else
        coins.SetValue(coins.Value() - price);
}

void UpgradesController::MakeFree(UpgradeType type)
{
    // Merging is tested separately because IsExhausted is false for it at all times. If the test
    // fails, no free state starts and the buttons are merely refreshed.
    if (type == UpgradeType::MergeWagons ? wagonsController->GetMergeState().IsMergePossible : !IsExhausted(type)) {
        StateOf(type).isFree = true;
        OnFreeStateStarted.Raise(type);
    }
    RefreshAllButtons();
}

bool UpgradesController::IsExhausted(UpgradeType type) const
{
    // Wagons are bounded by the train's limit and not by the length of their price table. Speed
    // and capacity end when the level reaches the number of prices: with 10 prices, level 10 is
    // exhausted.
    if (type == UpgradeType::AddWagon)
        return wagonsController->IsWagonsLimitReached();
    return type != UpgradeType::MergeWagons && PriceLevel(type) >= PricesOf(type).Count();
}

std::optional<int> UpgradesController::ShownLevel(UpgradeType type) const
{
    if (type == UpgradeType::MergeWagons)
        return std::nullopt;
    // For wagons this is the lowest level in the train, which is unrelated to how far their price
    // has risen.
    return type == UpgradeType::AddWagon ? wagonsController->LowestWagonLevel() : PriceLevel(type);
}

UpgradeOffer UpgradesController::OfferOf(UpgradeType type) const
{
    UpgradeOffer offer{.price = Price(type), .level = ShownLevel(type), .isMax = IsExhausted(type)};
    // The maximum outranks a free state, so an exhausted upgrade is not offered for nothing.
    offer.isFree = !offer.isMax && IsFree(type);

    bool isPossible = !offer.isMax;
    if (type == UpgradeType::MergeWagons) {
        const WagonsMergeState merge = wagonsController->GetMergeState();
        // A merge that is still to become possible keeps the offer open too, while Buy depends on
        // what TryMergeWagonsPair returns at that moment.
        isPossible = merge.IsMergePossible || merge.IsMergeWillBePossible;
    }
    offer.isAllowed = offer.isFree || (isPossible && Inventory::Shared().coins.Value() >= offer.price);
    return offer;
}

void UpgradesController::EnableUpgradeButtonsOverriding()
{
    isOverridingUpgradeButtons = true;
    RefreshAllButtons();
}

void UpgradesController::RefreshButton(UpgradeType type) const
{
    // Until EnableUpgradeButtonsOverriding is called, refreshes are dropped, not stored; that
    // method catches up by refreshing all buttons.
    if (!isOverridingUpgradeButtons)
        return;
    // The merge level goes out before the offer, so a listener knows it by the time OnOfferChanged
    // arrives.
    if (type == UpgradeType::MergeWagons)
        if (const WagonsMergeState merge = wagonsController->GetMergeState(); merge.IsMergePossible)
            OnMergeLevelUpdated.Raise(merge.level);
    OnOfferChanged.Raise(type, OfferOf(type));
}

void UpgradesController::RefreshAllButtons() const
{
    for (const UpgradeType type : allUpgradeTypes)
        RefreshButton(type);
}

} // namespace sawline
