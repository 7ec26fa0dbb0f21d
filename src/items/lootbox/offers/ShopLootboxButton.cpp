/*
 * Passes a press on a shop box to a behaviour object built from the box's config, price and timer.
 * It also supplies the two outcomes the behaviour can call back: opening the box through
 * LootboxController, or showing that the gems do not suffice. The behaviour is built on the first
 * frame, before the press is subscribed, so a press finds it in place.
 */
#include "items/lootbox/offers/ShopLootboxButton.h"

#include "core/animation/AnimationService.h"
#include "items/lootbox/LootboxController.h"
#include "items/shop/GemInsufficientNotifier.h"
#include "items/shop/ShopConfig.h"
#include "items/shop/ShopNavigationController.h"
#include "persistence/wallet/Inventory.h"

namespace sawline {

void ShopLootboxButton::HandleLootboxClick() const
{
    // An opening that would be refused must not take a payment or a free claim.
    if (LootboxController::Instance->CanOpenLootbox())
        lootboxButtonBehaviour->HandleLootboxClick();
}

void ShopLootboxButton::OnFirstFrame()
{
    // Both callbacks capture this, so the behaviour must not outlive the button, which holds it in
    // a unique_ptr.
    lootboxButtonBehaviour = LootboxBehaviourFactory::Create({
        .lootboxConfig = lootboxConfig,
        .priceController = lootboxPriceController,
        .timer = lootboxTimer,
        .openLootboxCallback = [this] { OpenLootbox(); },
        .insufficientGemsCallback = [this] { PlayInsufficientAnimation(); },
    });
    lootboxButton->OnClick.Subscribe(*this, &ShopLootboxButton::HandleLootboxClick);
}

void ShopLootboxButton::OpenLootbox() const
{
    LootboxController::Instance->HandleLootboxOpening(lootboxConfig, lootboxConfig.lootboxType);
}

void ShopLootboxButton::PlayInsufficientAnimation()
{
    ShopNavigationController::Instance->Navigate(ShopBlockType::Gems);
    Inventory::Shared().gems.InvokeValueInsufficient();
    AnimationService::Instance->PlayAnimation(insufficientCache, lootboxButton->GetTransform(),
                                              Config<ShopConfig>().insufficientAnimation);
    gemInsufficientNotifier->HandleLootboxClick();
}

} // namespace sawline
