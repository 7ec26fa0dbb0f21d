#pragma once

#include "items/inventory/InventoryScreen.h"

namespace sawline {

// The merge screen with its result screens, behind the inventory's merge button.
void BuildMergeScreen(SceneObject& parent, const InventoryScreen& inventory);

} // namespace sawline
