#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "items/shop/products/CustomProductConfig.h"

namespace sawline {

// What the shop sells besides lootboxes, and how it answers a touch.
struct ShopConfig {
    static constexpr auto file = "config/items/ShopConfig.json";

    // From the smallest bundle to the largest.
    std::array<CustomProductConfig, 3> nitroProducts;
    std::array<CustomProductConfig, 3> tntProducts;

    CurveAnimation clickAnimation;
    CurveAnimation insufficientAnimation;
    CurveAnimation contentAnimation; // of the popup that confirms a purchase
    float showAnimationLength = 0;
    float hideAnimationLength = 0;

    Color iconHighlightColor;
    Color textHighlightColor;
};
BOOST_DESCRIBE_STRUCT(ShopConfig, (),
                      (nitroProducts, tntProducts, clickAnimation, insufficientAnimation, contentAnimation,
                       showAnimationLength, hideAnimationLength, iconHighlightColor, textHighlightColor))

} // namespace sawline
