#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "items/merge/AppearSequence.h"
#include "items/merge/MergedItemView.h"
#include "items/model/Item.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class BlueprintRefundPopup;
class GridSizeController;
class UIContentSizeFitter;

// The show after a merge-all: the new items appear one by one in a grid that grows and then scrolls.
class MultipleMergeResultPanel : public UIPanel {
public:
    Ref<UIPanel> mergePanel;
    Ref<BlueprintRefundPopup> blueprintRefundPopup;
    Ref<Button> skipAnimationButton;
    Ref<Button> exitButton;
    AppearSequence appearObjects;

    Ref<RectTransform> itemContentBackground;
    Ref<ScrollView> scroll;
    Ref<SceneObject> itemsParent;
    Ref<GridSizeController> gridSizeController;
    Ref<UIContentSizeFitter> contentFitter;

    void TryShow(const ItemList& items);
    void TryHide() override;
    // Shows everything at once, and leaves the refund popup out.
    void SkipAnimation();
    // One more tile at the end of the grid, built anew and at scale 0. It joins the pool when the screen closes.
    MergedItemView& CreateItemView();

private:
    using UIPanel::TryShow;

    void OnFirstFrame() override;
    MergedItemView& AddToGrid(MergedItemView& view);
    Routine AppearRoutine();

    int ItemsRowCount(int itemsCount) const;
    float ItemSizeY() const;
    void ExpandContentBackground(int itemsCount) const;
    void ScrollToNextRow(int itemsCount);
    Routine ScrollBy(float distance) const;

    std::vector<Ref<MergedItemView>> mergedItemViews;
    RoutineSlot appearing;
    RoutineSlot scrolling;
};

} // namespace sawline
