#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

// One of the three places for the items of a single merge. A tap takes its item out again.
class MergeSlot : public Component {
public:
    int mergeSlotIndex = 0;
    Ref<UIImage> mergeSlot;       // the empty frame
    Ref<SceneObject> previewMask; // the mark on it
    ItemTile itemPlacement;
    Ref<CanvasGroup> canvasGroup; // of the tile

    std::shared_ptr<Item> ReferenceItem;
    bool IsEmpty() const { return !ReferenceItem; }

    void IncludeItemToSlot(Item& item);
    // Forced, it makes no sound.
    void ExcludeItemFromSlot(bool forceExclude);

private:
    void OnFirstFrame() override;
    void ShowItemView(const Item* item) const;
    Routine DropIn() const;

    RoutineSlot dropIn;
};

MergeSlot& AddMergeSlot(Parent parent, int index, const Place& place);

} // namespace sawline
