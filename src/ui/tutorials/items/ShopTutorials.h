#pragma once

#include "engine/assets/Describe.h"
#include "ui/tutorials/items/InventoryTutorialBase.h"

namespace sawline {

class ShopPanel;
class UIPanel;

// Leads into the shop, with a key in the pocket in case the free chest is not ready.
class OpenShopTutorial : public InventoryTutorialBase {
public:
    static constexpr auto CurrencyChangesSource = "open_shop_tutorial";

    Ref<ShopPanel> shopPanel;
    Ref<TutorialBase> openLootboxTutorial;

private:
    bool IsAlreadyLearnt() const override;
    Routine Teach() override;
};
BOOST_DESCRIBE_STRUCT(OpenShopTutorial, (InventoryTutorialBase), (shopPanel, openLootboxTutorial))

// Locks the shop until the small chest has been opened.
class OpenLootboxTutorial : public InventoryTutorialBase {
public:
    Ref<Button> smallLootboxButton;
    Ref<UIPanel> lootboxPanel;

    void Finish() override;

private:
    bool IsAlreadyLearnt() const override;
    Routine Teach() override;
};
BOOST_DESCRIBE_STRUCT(OpenLootboxTutorial, (InventoryTutorialBase), (smallLootboxButton, lootboxPanel))

} // namespace sawline
