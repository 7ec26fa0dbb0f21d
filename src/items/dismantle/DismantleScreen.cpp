/*
 * Builds the dismantling screen and its confirmation popup, and ties their components together.
 * The panel is created first, because the popup, the controller, the fitter and the animator each
 * take a reference to it. The grid comes next, since the animator needs a group on its cells, and
 * the yield card follows the animator, whose bubbles it adds. The handlers are attached later, on
 * the components' first frame, so the references they use have to be set by then.
 */
#include "items/dismantle/DismantleScreen.h"

#include "items/dismantle/DismantleBlueprintView.h"
#include "items/dismantle/DismantleBlueprintsAnimator.h"
#include "items/dismantle/DismantleController.h"
#include "items/dismantle/DismantleItemsPanel.h"
#include "items/dismantle/DismantlePermissionPopup.h"
#include "items/inventory/InventoryPanel.h"
#include "items/widgets/EmptyHint.h"
#include "items/widgets/ItemGrid.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

// Also sets how far down the item grid starts, so a taller card pushes the grid down with it.
constexpr float cardHeight = 360;
// Shared by badges and bubbles, so a bubble moved onto a badge matches it in size.
const Vec2 badgeSize{172};

// Makes one bubble without content. The animator sets its icon, count, position, scale and alpha
// each time it plays.
DismantleBlueprintBubble AddBubble(Parent parent)
{
    auto& group = AddRectWith<CanvasGroup>(parent, "Bubble", Place::Sized(badgeSize));
    // The glow is 172 * 1.6 = 275.2 across, so it shows around the bubble.
    AddGlow(group, Config<Theme>().rays, Place::Sized(badgeSize * 1.6f));
    return {group, AddIcon(group, Sprite(), Place::Inside(Anchor::top, Vec2(120))),
            AddLabel(group, "", Place::Bottom(72), {TextRole::Heading, Anchor::center, TextFinish::Gold})};
}

// Needs panel.blueprintsAnimator to be set already, since it adds the bubbles there.
void AddYieldCard(Parent parent, DismantleItemsPanel& panel)
{
    UIImage& card = AddShape(parent, Shape::Card, Tone::Panel, Place::Inside(Anchor::top, {itemGridWidth, cardHeight}));
    AddLabel(card, "You will get", Place::Top(72, {.top = Space::medium}));
    UIImage& well = AddShape(card, Shape::Well, Tone::Dark, Place::Fill({32, 32, 104, Space::large}));
    LinearLayout& row = AddRow(well, Place::Fill(), Space::small);
    AddEmptyHint(well, row.Object(), "Pick items to turn into blueprints");

    // Each category gets a badge and a bubble, so the animator finds a bubble for every badge even
    // when all categories pop at once.
    for (const BlueprintConfig& category : Config<BlueprintsConfigsContainer>().blueprintsConfigs) {
        auto& badge =
            AddRectWith<DismantleBlueprintView>(row, ToText(category.Type) + "Yield", Place::Sized(badgeSize));
        // The panel finds the badge for a count by this type. Left at its default, it would answer
        // for the wrong category.
        badge.BlueprintType = category.Type;
        badge.tile = AddBlueprintTile(badge);
        panel.blueprintsViews.emplace_back(badge);
        // The bubble's parent is the well and not the row. The row's layout would otherwise give
        // it a place among the badges, while the animator has to put it on top of one.
        panel.blueprintsAnimator->blueprintsBubbles.push_back(AddBubble(well));
    }
}

DismantlePermissionPopup& BuildPermissionPopup(SceneObject& parent, DismantleItemsPanel& panel)
{
    // Has no close button, so the player answers with one of the two buttons below.
    const Frame frame = AddPopup(parent, "DismantlePermissionPopup",
                                 {.title = "Dismantle?", .size = {980, 800}, .hasCloseButton = false});
    auto& popup = frame.object.Add<DismantlePermissionPopup>();
    popup.dismantleItemsPanel = panel;
    popup.visibility = frame.visibility;
    popup.popupCanvasGroup = frame.group;
    popup.scalingTransform = frame.window;

    LinearLayout& row = AddRow(AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(240)));
    AddIcon(row, "items/dismantle", Place::Sized(Vec2(168)));
    AddIcon(row, "arrow", Place::Sized(Vec2(84)));
    AddIcon(row, "blueprint", Place::Sized(Vec2(168)));
    // The margins keep the text clear of the 240 high well above and of the buttons below.
    AddLabel(frame.content, "The items you picked turn into blueprints. This cannot be undone.",
             Place::Fill({.top = 240, .bottom = Sizes::button.y}), {TextRole::Paragraph});

    // Two buttons take 828 of the window's 980, which leaves 152 for the gap and the side margins.
    const Vec2 size(414, Sizes::button.y);
    // Both buttons leave their own sound empty, as each click ends in TryHide, which plays the
    // closing sound.
    popup.cancelButton =
        AddButton(frame.content, "CancelDismantle", Place::Inside(Anchor::bottomLeft, size),
                  {.text = "Cancel", .icon = "close", .tone = Tone::Blue, .role = TextRole::Label, .sound = {}});
    popup.confirmButton = AddButton(
        frame.content, "ConfirmDismantle", Place::Inside(Anchor::bottomRight, size),
        {.text = "Confirm", .icon = "items/dismantle", .tone = Tone::Orange, .role = TextRole::Label, .sound = {}});
    return popup;
}

} // namespace

void BuildDismantleScreen(SceneObject& parent, const InventoryScreen& inventory)
{
    const Frame frame =
        AddFullScreen(parent, "DismantleItemsPanel",
                      {.title = "Dismantle", .sortingOrder = SortingOrder::subScreen, .ribbon = Tone::Blue});
    auto& panel = frame.object.Add<DismantleItemsPanel>();
    panel.canvasVisibilityController = frame.visibility;
    panel.inventoryPanel = inventory.panel;
    panel.exitButton = frame.closeButton;
    // The popup goes under the same parent as the screen and not inside it, and the two hold
    // references to each other.
    panel.permissionPopup = BuildPermissionPopup(parent, panel);
    // The link runs both ways: the inventory can open this screen, and closing this screen shows
    // the inventory again.
    inventory.panel.dismantleItemsPanel = panel;
    frame.object.Add<DismantleController>().dismantleItemsPanel = panel;

    // The upper margin leaves room for the card and a small gap. The lower one holds the button
    // with a medium gap both under and over it.
    const ItemGrid grid = AddItemGrid(frame.content, "DismantleItems",
                                      ItemGridPlace(cardHeight + Space::small, Sizes::button.y + 2 * Space::medium));
    AddContentFitter<UIDismantleContentSizeFitter>(grid).panel = panel;
    AddEmptyHint(grid.well, grid.cells.Object(), "Nothing to dismantle");
    panel.scroll = grid.scroll;
    panel.dismantlePanelContent = grid.cells.Object();
    panel.gridSizeController = grid.gridSizeController;

    panel.blueprintsAnimator = frame.object.Add<DismantleBlueprintsAnimator>();
    panel.blueprintsAnimator->dismantleItemsPanel = panel;
    // The group covers the cells alone. The animator can block ticking through it while the exit
    // button keeps working.
    panel.blueprintsAnimator->itemsCanvasGroup = grid.cells.Object().Add<CanvasGroup>();
    AddYieldCard(frame.content, panel);

    panel.destroyItemsButton = AddStyledButton(
        frame.content, "DestroyItems", Place::Inside(Anchor::bottom, {540, Sizes::button.y}, {0, Space::medium}),
        {.text = "Dismantle", .icon = "items/dismantle", .tone = Tone::Orange, .sound = {}});
}

} // namespace sawline
