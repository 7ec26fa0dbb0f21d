/*
 * Declares a shop button that knows its box's config, price and timer, and leaves what a press
 * does to a behaviour it owns.
 */
#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/canvas/controls/Button.h"
#include "items/lootbox/offers/LootboxButtonBehaviour.h"

namespace sawline {

class GemInsufficientNotifier;

// The button of one lootbox in the shop.
class ShopLootboxButton : public Component {
public:
    explicit ShopLootboxButton(const LootboxConfig& lootboxConfig) : lootboxConfig(lootboxConfig) {}

    // Held by reference, so the config must outlive the button.
    const LootboxConfig& lootboxConfig;
    Ref<Button> lootboxButton;
    Ref<LootboxPriceController> lootboxPriceController;
    Ref<LootboxTimer> lootboxTimer; // null for a box that is never free
    Ref<GemInsufficientNotifier> gemInsufficientNotifier;

    sawline::LootboxType LootboxType() const { return lootboxConfig.lootboxType; }
    void HandleLootboxClick() const;

private:
    void OnFirstFrame() override;
    void OpenLootbox() const;
    void PlayInsufficientAnimation();

    // Empty until OnFirstFrame fills it, so HandleLootboxClick must not be called earlier.
    std::unique_ptr<ILootboxButtonBehaviour> lootboxButtonBehaviour;
    CurveAnimation::Cache insufficientCache;
};

} // namespace sawline
