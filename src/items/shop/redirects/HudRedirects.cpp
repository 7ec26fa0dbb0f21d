/*
 * Puts a small plus button beside the HUD's gems, skip-its, TNT and nitro, and gives each a
 * redirect to its block of the shop. The helpers differ in where the plus goes: inside a wallet's
 * pill, or beside a feature's button. All of them go through AddPlus, which also holds the button
 * back until the merge tutorial.
 */
#include "items/shop/redirects/HudRedirects.h"

#include "items/shop/redirects/ShopOfferRedirect.h"
#include "items/shop/redirects/SkipItPopups.h"
#include "items/shop/redirects/TutorialDependantUI.h"
#include "progression/features/UnLockableFeatureContent.h"
#include "ui/hud/Hud.h"
#include "ui/hud/WalletAnimationHandler.h"

namespace sawline {

namespace {

ThemedButton& AddPlus(Parent parent, ShopBlockType block, const Place& place)
{
    ThemedButton& plus =
        AddButton(parent, "More" + ToText(block), place, {.shape = Shape::RoundButton, .sound = std::nullopt});
    AddIcon(*plus.image, "plus", {.anchorMin = {0.2f, 0.25f}, .anchorMax = {0.8f, 0.85f}});
    HoldBackUntilMergeTutorial(plus.Object());
    return plus;
}

// On the pill's right end, for which the amount makes room.
ThemedButton& AddWalletPlus(const WalletAnimationHandler& wallet, ShopBlockType block)
{
    constexpr float side = 68;
    RectTransform& amount = wallet.moneyValueField->GetRect();
    // The amount gives up the width of the plus on the right, less a small gap, and as much as a
    // whole plus on the left.
    amount.SetPlace(Place::Fill({.left = side, .right = side - Space::small}));
    return AddPlus(wallet, block, Place::At(Anchor::right, Vec2(side), {-Space::medium, 0}));
}

// Beside the feature's button, on the side of the screen's middle, once the feature is open.
void AddActionPlus(RectTransform& place, Vec2 side, ShopBlockType block, UnLockableFeatureType feature)
{
    // Turns the anchor into a direction: a side.x of 1 gives half a touch target to the right, 0
    // gives half a one to the left. The plus also sits a little lower.
    const Vec2 offset((side.x - 0.5f) * Sizes::touchTarget, -Space::large);
    ThemedButton& plus = AddPlus(place, block, Place::At(side, Vec2(84), offset));
    plus.Object().Add<ShopOfferRedirect>(plus, block);
    // Sits on the feature's place and is handed the plus as the content to govern.
    place.Object().Add<UnLockableFeatureContent>(feature, std::vector{Ref(plus.Object())});
}

} // namespace

void BuildHudRedirects(SceneObject& parent, const Hud& hud)
{
    ThemedButton& moreGems = AddWalletPlus(hud.gemsWallet, ShopBlockType::Gems);
    moreGems.Object().Add<ShopOfferRedirect>(moreGems, ShopBlockType::Gems);

    ThemedButton& moreSkipIts = AddWalletPlus(hud.skipItsWallet, ShopBlockType::SkipIts);
    // The popup is set here, during the build, since the first click already needs it.
    moreSkipIts.Object().Add<SkipItOfferRedirect>(moreSkipIts).infoPopup = BuildSkipItInfoPopup(parent);

    AddActionPlus(hud.tnt, Anchor::right, ShopBlockType::TNT, UnLockableFeatureType::TNT);
    AddActionPlus(hud.nitro, Anchor::left, ShopBlockType::Nitro, UnLockableFeatureType::Nitro);
}

} // namespace sawline
