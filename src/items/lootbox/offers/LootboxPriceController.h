#pragma once

#include "items/lootbox/loot/LootboxConfig.h"
#include "ui/kit/ThemedButton.h"

namespace sawline {

class ShopNotification;

// Shows on a lootbox's button how the next one is paid, and marks the offer while that takes no gems.
class LootboxPriceController : public Component {
public:
    enum class LootboxPriceContentType { None, Gems, Keys, FreeClaim };

    explicit LootboxPriceController(const LootboxConfig& lootboxConfig) : lootboxConfig(lootboxConfig) {}

    const LootboxConfig& lootboxConfig;
    Ref<ThemedButton> button;
    Ref<SceneObject> gemPriceContent;
    Ref<SceneObject> keyPriceContent;
    Ref<SceneObject> freeClaimContent;
    Ref<Text> gemsPriceText;
    Ref<Text> keysPriceText;
    Ref<ShopNotification> shopNotification;

    void RefreshPriceContents(LootboxPriceContentType type, int price = 0);

private:
    void OnFirstFrame() override;
    void UpdateLootboxPrice(LootboxPriceContentType type, int price) const;
    void RefreshTone() const;

    LootboxPriceContentType shownType = LootboxPriceContentType::None;
};

// Puts the three ways to pay on a bare button, and the mark on its corner.
LootboxPriceController& AddLootboxPrices(ThemedButton& button, const LootboxConfig& lootbox);

} // namespace sawline
