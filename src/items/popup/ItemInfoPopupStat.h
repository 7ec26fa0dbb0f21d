#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

class Item;

// One stat of an item, with what its next level adds. Its rectangle is as wide as what it shows.
class ItemInfoPopupStat : public Component {
public:
    Ref<UIImage> statIcon;
    Ref<Text> currentStatsText;
    Ref<Text> nextStatsText;

    // Hides the row if the item has no such stat.
    void UpdateStatsField(const Item& item, size_t statIndex) const;
    float GetRectWidth() const;

private:
    void UpdateStatViewSize() const;
};

ItemInfoPopupStat& AddItemInfoPopupStat(Parent row);

} // namespace sawline
