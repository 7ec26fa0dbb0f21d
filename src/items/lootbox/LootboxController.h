#pragma once

#include "engine/scene/Singleton.h"
#include "items/lootbox/loot/LootFactory.h"

namespace sawline {

class LootboxPanel;
class MultipleItemsLootboxPanel;
class OverlayCanvasController;
class SingleItemLootboxPanel;

// The one way to open a lootbox: the loot is granted and saved first, and the show only presents it.
class LootboxController : public SceneSingleton<LootboxController> {
public:
    Ref<SingleItemLootboxPanel> singleItemLootboxPanel;
    Ref<MultipleItemsLootboxPanel> multipleItemsLootboxPanel;
    const LootboxConfig* CurrentLootbox = nullptr; // of the last opening

    // Not while a show is running. Whoever takes a payment asks first.
    bool CanOpenLootbox() const;
    // Paying is the caller's. The configuration has to outlive the show.
    void HandleLootboxOpening(const LootboxConfig& lootboxConfig, LootboxType lootboxType);

    // For the chest, once its lid is open.
    void ShowNextLootItem() const;

private:
    LootFactory& CurrentFactory();
    LootboxPanel& CurrentPanel() const;

    SingleItemLootFactory singleItemLootFactory;
    MultipleItemLootFactory multipleItemLootFactory;
};

// The controller with its chests and its two opening screens.
LootboxController& BuildLootboxOpening(SceneObject& parent, OverlayCanvasController& overlays);

} // namespace sawline
