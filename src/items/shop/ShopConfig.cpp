/*
 * Picks the product list that belongs to a shop block, and checks the lists that must not be
 * empty.
 */
#include "items/shop/ShopConfig.h"

namespace sawline {

const std::vector<CustomProductConfig>& ShopConfig::ProductsOf(ShopBlockType block) const
{
    switch (block) {
    case ShopBlockType::Lootboxes:
        return lootboxesProducts;
    case ShopBlockType::Gems:
        return gemsProducts;
    case ShopBlockType::SkipIts:
        return skipItsProducts;
    case ShopBlockType::Nitro:
        return nitroProducts;
    case ShopBlockType::TNT:
        return tntProducts;
    }
    // Reached only by a value outside the enumerators; a reference has to refer to something, so
    // it throws.
    throw std::out_of_range("No such block of the shop");
}

void ShopConfig::Validate() const
{
    // The other three lists may be empty.
    Require(!nitroProducts.empty(), "nitroProducts", "needs a product, since the fuel gauge leads there");
    Require(!tntProducts.empty(), "tntProducts", "needs a product, since the TNT button leads there");
}

} // namespace sawline
