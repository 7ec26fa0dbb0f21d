#pragma once

#include "items/inventory/InventoryScreen.h"

namespace sawline {

// The dismantling screen with its confirmation, behind the inventory's dismantle button.
void BuildDismantleScreen(SceneObject& parent, const InventoryScreen& inventory);

} // namespace sawline
