#pragma once

#include "core/text/ListTexts.h"
#include "persistence/wallet/ItemType.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "targeting/sdks/IAdMediation.h"

namespace sawline {

class CollectableResourcesConfig;

// Every report of the game. Each turns one happening into events for up to three services, and never fails.
namespace AnalyticsHandler {

enum class TutorialType {
    Movement,
    SellResources,
    BuyWagon,
    MergeWagons,
    OpenShop,
    OpenFreeLootbox,
    OpenInventory,
    OpenItemPopup,
    EquipItem,
    BuyTNT,
    Nitro,
};
enum class TrainUpgradeType { BuyWagon, MergeWagons, IncreaseSpeed, IncreaseCapacity };
enum class AdStatus { Watched, Canceled, Clicked };
enum class OperationStatus { Start, Success, Cancel, NotAvailable };
enum class LevelFinishResult { GameClosed, Lose, Win };
enum class RateUsTrigger { LevelBegin, WagonUnlock };
BOOST_DESCRIBE_ENUM(RateUsTrigger, LevelBegin, WagonUnlock)

// Level and progress.
void ReportInstall();
void ReportLevelStart();
void ReportLevelFinish(LevelFinishResult result, std::span<const Helpers::ItemSummary> equippedItems, float damageStat,
                       float incomeStat, float speedStat, float capacityStat);
// One event for each whole percent gained since the last report.
void ReportGlobalProgress(const CollectableResourcesConfig& config);
void ReportTimestamp(int timestamp);
// Only counts the sale. The counts go out with the level's finish.
void ReportResourceSold(bool isSaleAuto);
void ReportTutorialComplete(TutorialType tutorialType);
void ReportBoxDestroyedOfferwall();

// Screens.
void ReportInventoryOpened();
void ReportInventoryClosed();
void ReportItemsMergePanelOpened();
void ReportItemsMergePanelClosed();
void ReportItemsRecyclePanelOpened();
void ReportItemsRecyclePanelClosed();
void ReportItemRollbackPopupOpened();
void ReportItemRollbackPopupClosed();
void ReportTNTPopUpOpened();
void ReportTNTPopUpClosed();
void ReportRateUsConfirmed(int rate, RateUsTrigger rateUsTrigger);
void ReportRateUsClosed(RateUsTrigger rateUsTrigger);

// Items and currency. A rarity or a lootbox type is given by its name, as ToText writes it.
void ReportItemsMerge(std::string_view itemName, std::string_view itemRarity, std::string_view itemType,
                      std::string_view refundedBlueprintsAmount);
void ReportItemEquip(std::string_view name, std::string_view rarity, int level);
void ReportItemUnequip(std::string_view name, std::string_view rarity, int level);
void ReportItemRollback(std::string_view name, ItemType itemType, std::string_view rarity, int level,
                        int blueprintsCount);
void ReportItemsRecycled(std::string_view name, ItemType itemType, std::string_view rarity, int level,
                         int blueprintsCount);
void ReportLootboxPurchase(std::string_view lootboxType);
void ReportCurrencyObtaining(std::string_view currencyType, std::string_view source, float obtainedValue,
                             float balance);
void ReportCurrencySpending(std::string_view currencyType, std::string_view source, float spendingValue, float balance);

// Nitro.
void NitroActivated(float nitroAmount);
void NitroDeActivated(float nitroAmount, float duration);
void ReportNitroDepleted(float duration);

// Ads.
void ReportAdRequestSuccessful(AdType adType, std::string_view placement);
void ReportAdRequestUnsuccessful(AdType adType, std::string_view placement);
void ReportAdFailedToDisplay(AdType adType, std::string_view placement);
void ReportAdHidden(AdType adType, std::string_view placement, AdStatus adStatus);
void ReportAdRevenue(std::string_view adUnitID, const AdInfo& adInfo);

// Errors that the game survives. A long log goes in numbered pieces under one id.
void ReportCrashLog(std::string log);
void ReportLongCrashLog(std::string_view log);
void ReportWrongWeaponWagonsOrder(std::optional<int> firstWagonLevel, std::optional<int> secondWagonLevel,
                                  std::optional<int> thirdWagonLevel);

} // namespace AnalyticsHandler

} // namespace sawline
