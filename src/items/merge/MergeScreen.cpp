/*
 * Assembles the merge screen and ties it to the inventory and to the result screens.
 * BuildMergeScreen makes the frame and the panel first, then the refund popup and the controller,
 * and last the workbench, whose parts go partly to the controller and partly to the panel. The
 * panel, the controllers and the alert all sit on the frame's object. Their references have to be
 * filled before their first frame, when the panel already subscribes to its buttons.
 */
#include "items/merge/MergeScreen.h"

#include "items/inventory/InventoryPanel.h"
#include "items/merge/BlueprintRefundController.h"
#include "items/merge/BlueprintRefundPopup.h"
#include "items/merge/MergeAlert.h"
#include "items/merge/MergeController.h"
#include "items/merge/MergeInfoView.h"
#include "items/merge/MergePanel.h"
#include "items/merge/MergeResultItemView.h"
#include "items/merge/MergeResultScreens.h"
#include "items/merge/MergeSlot.h"
#include "items/merge/MultipleMergeResultPanel.h"
#include "items/merge/SingleMergeResultPanel.h"
#include "items/widgets/EmptyHint.h"
#include "items/widgets/ItemGrid.h"
#include "items/widgets/UIContentSizeFitter.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

// From the top down: a card with the preview over the slots, the grid, and the merge-all button.
constexpr float previewHeight = 352;
constexpr float slotSize = 196;
// Preview and slots take 352 + 196 = 548, with a medium gap between them. The two large spaces and
// the tiny one match the insets of the inner rect in AddWorkbench, so both have to change
// together.
constexpr float cardHeight = previewHeight + slotSize + Space::medium + 2 * Space::large + Space::tiny;

void AddWorkbench(Parent parent, MergeController& controller, MergePanel& panel)
{
    UIImage& card = AddShape(parent, Shape::Card, Tone::Panel, Place::Inside(Anchor::top, {itemGridWidth, cardHeight}));
    RectTransform& inside =
        AddRect(card, "Inside", Place::Fill({Space::large, Space::large, Space::large, Space::large + Space::tiny}));
    // The preview sits at the left and the comparison at the right of the same band, and both are
    // 352 high.
    controller.mergeResultItemView =
        AddMergeResultItemView(inside, Place::Inside(Anchor::topLeft, {364, previewHeight}));
    controller.mergeInfoView = AddMergeInfoView(inside, Anchor::topRight, {});

    for (int i = 0; i < itemsPerMerge; ++i) {
        // Slot 0 starts at the left edge, and slot 2 is moved by two slot widths and two small
        // spaces.
        const Vec2 margin(static_cast<float>(i) * (slotSize + Space::small), 0);
        // The index goes to the slot as well as to the array, so the number that a slot writes on
        // its item leads back to the same slot.
        controller.mergeSlots[i] = AddMergeSlot(inside, i, Place::Inside(Anchor::bottomLeft, Vec2(slotSize), margin));
    }

    // The button covers the hint once the slots are full.
    RectTransform& action = AddRect(inside, "Action", Place::Inside(Anchor::bottomRight, {312, slotSize}));
    AddLabel(action, "Pick three\nof a kind", Place::Fill(), {TextRole::Small});
    // The button starts with no sound set here. The panel hides it on its first frame, which
    // uncovers the hint.
    panel.singleMergeButton = AddButton(action, "MergeSelected", Place::Sized({312, Sizes::button.y}),
                                        {.text = "Merge", .icon = "items/merge", .role = TextRole::Label, .sound = {}});
}

MergePanel& BuildMergePanel(const Frame& frame, const InventoryScreen& inventory)
{
    auto& panel = frame.object.Add<MergePanel>();
    panel.canvasVisibilityController = frame.visibility;
    panel.itemsMainPanel = inventory.panel;
    panel.exitButton = frame.closeButton;

    // The grid leaves room for the card above and for the merge-all button below. The button
    // stands one medium space above the bottom edge, and the second medium space separates it from
    // the grid.
    const ItemGrid grid = AddItemGrid(frame.content, "MergeItems",
                                      ItemGridPlace(cardHeight + Space::small, Sizes::button.y + 2 * Space::medium));
    AddContentFitter<UIMergeContentSizeFitter>(grid);
    AddEmptyHint(grid.well, grid.cells.Object(), "Nothing to merge yet.\nFind items in the shop's chests!");
    panel.scroll = grid.scroll;
    panel.mergeItemsContent = grid.cells.Object();
    panel.gridSizeController = grid.gridSizeController;

    panel.multipleMergeButton = AddStyledButton(
        frame.content, "MergeAll", Place::Inside(Anchor::bottom, {540, Sizes::button.y}, {0, Space::medium}),
        {.text = "Merge all", .icon = "items/merge", .tone = Tone::Violet, .sound = {}});
    return panel;
}

} // namespace

void BuildMergeScreen(SceneObject& parent, const InventoryScreen& inventory)
{
    const Frame frame = AddFullScreen(
        parent, "MergePanel", {.title = "Merge", .sortingOrder = SortingOrder::subScreen, .ribbon = Tone::Violet});
    MergePanel& panel = BuildMergePanel(frame, inventory);
    // The link goes both ways: the merge panel got the inventory panel when it was built, and the
    // inventory can open it from here on.
    inventory.panel.mergePanel = panel;
    // The item controller needs the parent of this screen's cells, because the same items are
    // shown in both tabs.
    inventory.itemController.mergePanelItemsContent = panel.mergeItemsContent;

    frame.object.Add<BlueprintRefundController>();
    // One popup serves both result screens, so it has to exist before either is built.
    BlueprintRefundPopup& refundPopup = BuildBlueprintRefundPopup(parent);

    auto& controller = frame.object.Add<MergeController>();
    controller.itemController = inventory.itemController;
    controller.mergePanel = panel;
    controller.singleMergeResultPanel = BuildSingleMergeResultPanel(parent, panel, refundPopup);
    controller.multipleMergeResultPanel = BuildMultipleMergeResultPanel(parent, panel, refundPopup);
    // This writes to both the controller and the panel, so it has to wait until both exist.
    AddWorkbench(frame.content, controller, panel);

    auto& alert = frame.object.Add<MergeAlert>();
    alert.itemController = inventory.itemController;
    // The badge hangs on the inventory's button although the alert lives on this screen. The
    // inventory's merge button must therefore be built already.
    alert.mergeAlert = AddBadge(*inventory.panel.mergeButton).object;
}

} // namespace sawline
