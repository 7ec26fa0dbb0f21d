#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

// A faint text that fills its parent while the list has no active child.
void AddEmptyHint(Parent parent, SceneObject& list, std::string text);

} // namespace sawline
