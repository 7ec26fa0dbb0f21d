#pragma once

#include "engine/scene/Singleton.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

class ItemFactory;

// The level's way to the wallet's blueprints, which tells the interface of every change.
class BlueprintsStorage : public SceneSingleton<BlueprintsStorage> {
public:
    // The factory builds the badges under this parent.
    Ref<ItemFactory> itemFactory;
    Ref<SceneObject> blueprintsParent;

    int GetBlueprintCount(ItemType type) const;
    bool BlueprintStorageIsEmpty() const;

    void IncreaseBlueprintsCount(ItemType type, int addAmount);
    // The caller has checked that the player can pay.
    void DecreaseBlueprintCount(ItemType type, int price);

    // With the category's new count.
    Event<ItemType, int> OnBlueprintsCountChanged;
    Event<> OnInitialized;
    bool IsInitialized = false;

private:
    void OnFirstFrame() override;
};

} // namespace sawline
