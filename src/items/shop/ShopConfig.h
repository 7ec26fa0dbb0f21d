#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "items/shop/ShopBlockType.h"
#include "items/shop/products/CustomProductConfig.h"

namespace sawline {

// What the shop sells for gems besides lootboxes, and how it answers a touch. Nothing is sold for money: the blocks of
// gems and skip-its show what the player has, and below it any products of theirs.
struct ShopConfig {
    static constexpr auto file = "config/items/ShopConfig.json";

    // Each block's products, from the smallest bundle to the largest, in rows of three under what the block shows.
    const std::vector<CustomProductConfig>& ProductsOf(ShopBlockType block) const;

    // The HUD's fuel and TNT lead to their blocks, so those must have something to sell.
    void Validate() const;

    std::vector<CustomProductConfig> lootboxesProducts;
    std::vector<CustomProductConfig> gemsProducts;
    std::vector<CustomProductConfig> skipItsProducts;
    std::vector<CustomProductConfig> nitroProducts;
    std::vector<CustomProductConfig> tntProducts;

    CurveAnimation clickAnimation;
    CurveAnimation insufficientAnimation;
    CurveAnimation contentAnimation; // of the popup that confirms a purchase
    float showAnimationLength = 0;
    float hideAnimationLength = 0;

    Color iconHighlightColor;
    Color textHighlightColor;
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (),
                      (lootboxesProducts, gemsProducts, skipItsProducts, nitroProducts, tntProducts, clickAnimation,
                       insufficientAnimation, contentAnimation, showAnimationLength, hideAnimationLength,
                       iconHighlightColor, textHighlightColor))

} // namespace sawline
