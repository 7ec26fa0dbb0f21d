#pragma once

#include "items/blueprints/BlueprintView.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

// The badge that tells how many blueprints of one category the ticked items will give. It is there while they give any.
class DismantleBlueprintView : public Component {
public:
    BlueprintTile tile;
    ItemType BlueprintType = ItemType::Outfit;
    int BlueprintsCount = 0;

    void HandleBlueprintsCountChange(int count)
    {
        const bool isAppearing = BlueprintsCount <= 0 && count > 0;
        BlueprintsCount = count;
        tile.Show(BlueprintType, count);
        Object().SetActive(count > 0);
        if (isAppearing) {
            Object().SetAsLastSibling();
            StartRoutine(PopIn(GetTransform()));
        }
    }
};

} // namespace sawline
