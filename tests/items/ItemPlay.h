#pragma once

#include "items/model/ItemConfigCatalog.h"
#include "items/model/ItemController.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "progression/features/FeaturesUnlocker.h"
#include "support/OwnProcess.h"

#include <gmock/gmock.h>

// For tests that play the game from a save with items.
namespace sawline::test {

using playtest::RunScript;
using playtest::Session;

inline ItemData Saved(ItemNames name, ItemRarity rarity, int level = 1, int slot = ItemData::notEquipped)
{
    return {rarity, level, slot, Config<ItemConfigCatalog>().GetItemConfigByIndex(name).itemID};
}

// So many blueprints of every type.
inline void WriteSave(const std::vector<ItemData>& items, int blueprints = 0)
{
    ItemDataWrapper wrapper;
    for (const ItemData& item : items)
        wrapper.saveItemsData.insert(wrapper.saveItemsData.end(), {item.CompressedData(), item.ItemID});
    LongtermStore::SetGeneric(Module::Inventory, "ItemsCollection", wrapper);

    BlueprintsSaveableData counters;
    for (const ItemConfig& kind : Config<ItemConfigCatalog>().ItemStaticDatas)
        if (!counters.CheckBlueprint(kind.itemType))
            counters.IncreaseBlueprintsAmount(kind.itemType, blueprints);
    LongtermStore::SetGeneric(Module::Inventory, "BlueprintsCollection", counters);
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);
}

// Boots the game in a process of its own, opens the inventory, and saves after the play.
inline void Play(const std::function<void(Session&)>& play, const playtest::SessionOptions& options = {})
{
    InOwnProcess([&] {
        Session session(options);
        playtest::EnterLevel(session);
        RunScript(session, "wait 2\ntap Inventory");
        play(session);
        session.SetInBackground(true);
    });
}

inline const Item& Owned(size_t index)
{
    return *ItemController::Instance->Items().at(index);
}

} // namespace sawline::test
