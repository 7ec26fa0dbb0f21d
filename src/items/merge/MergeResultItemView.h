#pragma once

#include "items/widgets/ItemTile.h"

namespace sawline {

// The preview of what the items in the merge slots will become, with a light for each slot that is filled.
class MergeResultItemView : public Component {
public:
    ItemTile itemPlacement;
    Ref<SceneObject> activeBackground;
    Ref<SceneObject> mergeHideIcon; // veils the result until the slots are full
    std::vector<Ref<SceneObject>> mergeIndicators;

    // The result takes its level from this item.
    void SetMergeResultItem(const Item& bestItem) const;
    void CleanResult() const;
    void UpdateMergeIndicators(size_t filledSlots) const;

private:
    void OnFirstFrame() override { CleanResult(); }
};

MergeResultItemView& AddMergeResultItemView(Parent parent, const Place& place);

} // namespace sawline
