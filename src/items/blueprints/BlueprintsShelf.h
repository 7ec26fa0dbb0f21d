#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace sawline {

// Keeps the caption of the blueprint row unseen while the player has none.
class BlueprintsTabText : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

private:
    void OnFirstFrame() override;
    void Refresh() const;
};

// The inventory's row of blueprint badges under its caption. The storage fills it.
struct BlueprintsShelf {
    RectTransform& rect;
    SceneObject& badges;
};

BlueprintsShelf AddBlueprintsShelf(Parent parent);

} // namespace sawline
