#pragma once

#include "items/stickman/StickmanStage.h"

namespace sawline {

class EquipmentController;
class InventoryPanel;
class ItemController;
class ItemInfoPopup;
struct Hud;

// What the other screens of the item system build on.
struct InventoryScreen {
    ItemController& itemController;
    EquipmentController& equipmentController;
    InventoryPanel& panel;
    ItemInfoPopup& itemInfoPopup;
    StickmanStage stage;
};

// The player's items and blueprints, the screen that shows them with its popups, and its button on the HUD.
InventoryScreen BuildInventoryScreen(SceneObject& parent, const Hud& hud);

} // namespace sawline
