/*
 * Rolls the loot of a won level, shows a view for each type that is available as a reward, and
 * adds the same quantities to the inventory. CreateReward fills the rewards map and ClaimReward
 * pays out from it, so what is shown and what is credited come from one roll.
 */
#include "ui/win/LevelRewardController.h"

#include "persistence/wallet/BlueprintsConfigsContainer.h"
#include "persistence/wallet/Inventory.h"
#include "train/loot/LootDataProvider.h"

namespace sawline {

namespace {

constexpr auto currencyChangesSource = "level_complete_reward";

void Credit(LootType type, int quantity)
{
    Inventory& inventory = Inventory::Shared();
    switch (type) {
    case LootType::Blueprint:
        // The whole quantity goes to a single random category: 5 blueprints are never split over
        // two.
        inventory.blueprints.IncreaseBlueprintsAmount(Config<BlueprintsConfigsContainer>().GetRandomCategoryType(),
                                                      quantity);
        break;
    case LootType::Gem:
        inventory.gems.Add(quantity, currencyChangesSource);
        break;
    case LootType::Key:
        inventory.lootboxKeys.Add(quantity, currencyChangesSource);
        break;
    case LootType::Nitro:
        inventory.nitroFuel.Add(static_cast<float>(quantity), currencyChangesSource);
        break;
    case LootType::Gold:
    case LootType::Diamond:
    case LootType::TNT:
        break;
    }
}

} // namespace

void LevelRewardController::ClaimReward()
{
    CreateReward();
    for (const auto& [type, quantity] : rewards)
        Credit(type, quantity);

    // Blueprints and fuel would wait for the next save, while the level is already stored as won.
    Inventory::Shared().OnDeinitialize();
}

void LevelRewardController::CreateReward()
{
    // Emptied first, so that a second roll does not pay out types left from the one before.
    rewards = {};
    for (const auto& [type, quantity] : LootHelpers::CalculateLoot(Config<LevelRewardConfig>().Rewards)) {
        const LootData& data = LootDataProvider::GetData(type);
        // Skipped before it enters the map, so a type that is not available is neither shown nor
        // credited.
        if (!data.IsAvailableAsReward())
            continue;
        rewards[type] = quantity;
        Instantiate(rewardViewPrefab, *rewardViewsParent).Refresh(data.Icon, quantity);
    }
}

} // namespace sawline
