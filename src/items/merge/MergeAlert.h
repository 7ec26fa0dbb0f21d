/*
 * Switches a badge by whether the controller's items allow a merge, checked on the first frame and
 * again when the controller reports a changed item count or the end of its initialization.
 */
#pragma once

#include "items/merge/MergeableItemGroup.h"
#include "items/model/ItemController.h"

namespace sawline {

// Shows a badge while the player has something to merge.
class MergeAlert : public Component {
public:
    Ref<ItemController> itemController;
    Ref<SceneObject> mergeAlert;

    void RefreshMergeAlert() { mergeAlert->SetActive(CheckMergePossibility(itemController->Items())); }

private:
    void OnFirstFrame() override
    {
        RefreshMergeAlert();
        itemController->OnItemsCountChanged.Subscribe(*this, &MergeAlert::RefreshMergeAlert);
        itemController->OnInitializationCompleted.Subscribe(*this, &MergeAlert::RefreshMergeAlert);
    }
};

} // namespace sawline
