#pragma once

namespace sawline {

class SceneObject;
class ShopLootboxButton;
class ShopPanel;
class SingleItemLootboxPanel;
struct Hud;

// What others need of the shop. Its controllers are scene singletons.
struct ShopScreen {
    ShopPanel& panel;
    ShopLootboxButton& smallLootboxButton;
    SingleItemLootboxPanel& singleItemLootboxPanel;
};

// The shop, the lootboxes' opening screens, and the ways to the shop from the HUD.
ShopScreen BuildShopScreen(SceneObject& parent, const Hud& hud);

} // namespace sawline
