#pragma once

#include "items/merge/MergeInfoStatView.h"
#include "items/widgets/MergeStatsFitters.h"

namespace sawline {

class Item;

// What the next rarity makes of an item's stats, at the item's level.
std::vector<StatChange> GetMergeStatChanges(const Item& item);

// The merge screen's comparison: how the stats will grow, and the attribute that the next rarity adds.
class MergeInfoView : public Component {
public:
    Ref<MergeInfoViewFitter> mergeInfoViewFitter;
    MergeStatRows statViews;
    Ref<Text> attributeText;
    // These stand in while there is nothing to show.
    Ref<SceneObject> defaultStatText;
    Ref<SceneObject> defaultAttributeText;

    // Takes the input whose level the result gets.
    void HandleMergeItemsGroupChange(const Item& item) const;
    void HandleMergeGroupClear() const { Show({}, ""); }

private:
    void OnFirstFrame() override { HandleMergeGroupClear(); }
    void Show(std::span<const StatChange> changes, std::string attribute) const;
};

// It is 564 by 352.
MergeInfoView& AddMergeInfoView(Parent parent, Vec2 anchor, Vec2 margin);

} // namespace sawline
