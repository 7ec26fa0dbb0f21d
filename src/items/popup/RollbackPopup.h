#pragma once

#include "engine/canvas/controls/Button.h"
#include "items/blueprints/BlueprintView.h"
#include "items/widgets/ItemTile.h"
#include "ui/panels/CanvasVisibilityController.h"

namespace sawline {

class ItemInfoPopup;

// Asks before an item goes back to level 1 for all the blueprints that its upgrades cost. It stands in for the item
// popup, and brings that back however it is left.
class RollbackPopup : public Component {
public:
    Ref<CanvasVisibilityController> content;
    Ref<ItemInfoPopup> itemInfoPopup;
    Ref<UIImage> backgroundPatternImage;
    ItemTile before;
    ItemTile after;
    BlueprintTile refund;
    Ref<Button> rollbackButton;
    Ref<Button> exitButton;
    Ref<Button> backgroundExitButton;

    void TryShow(Item& item);
    void TryHide();

private:
    void OnFirstFrame() override;

    int GetRollbackAmount() const;
    void RollbackItem();

    std::shared_ptr<Item> referenceItem;
};

} // namespace sawline
