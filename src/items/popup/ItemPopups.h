#pragma once

#include "engine/scene/SceneObject.h"

namespace sawline {

class ItemInfoPopup;

// The item popup, and the roll-back popup that it leads to.
ItemInfoPopup& BuildItemPopups(SceneObject& parent);

} // namespace sawline
