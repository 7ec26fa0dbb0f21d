/*
 * Builds the inventory screen and wires its parts. The grid comes early, because the equipment,
 * the item controller, the blueprints and the panel take its cells or its scroll view. The
 * controllers, the factory and the panel are components of the frame's object and get their
 * references here. The result hands out references to parts that live in the scene.
 */
#include "items/inventory/InventoryScreen.h"

#include "items/blueprints/BlueprintsDescriptionPopup.h"
#include "items/blueprints/BlueprintsShelf.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/equipment/EquipmentController.h"
#include "items/equipment/ItemEquipmentSlot.h"
#include "items/inventory/InventoryPanel.h"
#include "items/inventory/InventorySoundtrackTrigger.h"
#include "items/model/ItemController.h"
#include "items/model/ItemFactory.h"
#include "items/popup/ItemPopups.h"
#include "items/stickman/Inventory3DScenePositionResolver.h"
#include "items/widgets/ItemGrid.h"
#include "items/widgets/UIArrowsAnimator.h"
#include "items/widgets/UIContentSizeFitter.h"
#include "ui/attributes/AttributesInfoPopup.h"
#include "ui/attributes/StatsInfoView.h"
#include "ui/hud/Hud.h"
#include "ui/hud/InventoryButton.h"
#include "ui/kit/Kit.h"
#include "ui/panels/OverlayCanvasController.h"
#include "ui/panels/ScrollRectCanvasLink.h"

namespace sawline {

namespace {

// From the top down: the stage with the slots on both sides, the stats, the grid, and the buttons.
constexpr float slotSize = 196;
// Three slots on top of each other with two gaps between them, the height of either column.
constexpr float stageHeight = 3 * slotSize + 2 * Space::small;
// Each top is the one above plus its height and a gap, so a change to slotSize moves the stats and
// the grid along.
constexpr float statsTop = stageHeight + Space::medium;
constexpr float statsHeight = 110;
constexpr float gridTop = statsTop + statsHeight + Space::small;
constexpr float gridBottom = 156 + 2 * Space::medium;

// A strip of the reference width less a large margin on both sides, placed by its distance from
// the top.
Place Band(float top, float height)
{
    return Place::Inside(Anchor::top, {Canvas::referenceSize.x - 2 * Space::large, height}, {0, top});
}

// Over the rest of the screen, so that the slots stay in reach while the blocker is up.
EquipmentController& AddEquipment(const Frame& frame)
{
    auto& equipment = frame.object.Add<EquipmentController>();
    frame.object.Add<UIArrowsAnimator>();

    // The dimmer is added before the slots, so they are drawn over it. The hint area uses the
    // place of the content, which lets Band put the card right over the stats.
    UIImage& blocker = AddDimmer(frame.object);
    RectTransform& hintArea = AddRect(AddSafeArea(blocker), "Hint", frame.content.GetPlace());
    AddLabel(AddShape(hintArea, Shape::Card, Tone::Panel, Band(statsTop - Space::tiny, statsHeight + Space::medium)),
             "Choose a slot", Place::Fill({.bottom = Space::small}), {TextRole::Heading});
    equipment.blockPanel = blocker.Object();
    equipment.blockPanel->SetActive(false);

    RectTransform& area = AddRect(AddSafeArea(frame.object), "Equipment", frame.content.GetPlace());
    RectTransform& slots = AddRect(area, "Slots", Band(0, stageHeight));
    const auto addGroup = [&](ItemType type, std::initializer_list<Vec2> anchors) {
        EquipmentSlotsGroup& group = equipment.equipmentSlotsGroups.emplace_back(type);
        for (Vec2 anchor : anchors) {
            // SlotsCount is read before the slot is appended, so it is the new slot's own index:
            // the two pet slots get 0 at the bottom left and 1 at the bottom right.
            ItemEquipmentSlot& slot =
                BuildItemEquipmentSlot(slots, Place::Inside(anchor, Vec2(slotSize)), type, group.SlotsCount());
            slot.equipmentController = equipment;
            group.equipmentSlots.emplace_back(slot);
        }
    };
    // Hat, saw and first pet form the left column, outfit, tool and second pet the right. The
    // order of these calls is the order of the groups, and so of GetEquippedItems.
    addGroup(ItemType::Hat, {Anchor::topLeft});
    addGroup(ItemType::Outfit, {Anchor::topRight});
    addGroup(ItemType::Saw, {Anchor::left});
    addGroup(ItemType::Tool, {Anchor::right});
    addGroup(ItemType::Pet, {Anchor::bottomLeft, Anchor::bottomRight});
    return equipment;
}

// The blueprints follow the items in the same scroll view.
void AddBlueprints(const Frame& frame, const ItemGrid& grid, ItemFactory& factory, RectTransform& noItemsHint)
{
    const BlueprintsShelf shelf = AddBlueprintsShelf(*grid.scroll.content);
    auto& storage = frame.object.Add<BlueprintsStorage>();
    storage.itemFactory = factory;
    storage.blueprintsParent = shelf.badges;
    frame.object.Add<WarningPopupsController>().blueprintsDescription = BuildBlueprintsDescriptionPopup(grid.well);

    auto& fitter = grid.scroll.Object().Add<UIItemContentSizeFitter>();
    fitter.mainContent = grid.scroll.content;
    // The hint is part of the scrolled content too, listed ahead of the cells and the blueprints.
    fitter.contents = {noItemsHint, grid.cells, shelf.rect};
    fitter.contentCanvas = frame.canvas;
    fitter.bottomSpace = Space::medium;
}

RectTransform& AddNoItemsHint(const ItemGrid& grid, ItemController& items)
{
    RectTransform& hint = AddRect(*grid.scroll.content, "NoItems", Place::Top(380));
    AddIcon(hint, "inventory", Place::Inside(Anchor::top, Vec2(170), {0, Space::huge}));
    AddLabel(hint, "Open chests in the shop to find items!", Place::Bottom(140), {TextRole::Paragraph});
    // The item controller is also the subscriber, so the lambda's reference to it lives as long as
    // the subscription. Nothing sets the hint's visibility at build time; a change of the count
    // does.
    items.OnItemsCountChanged.Subscribe(
        items, [&items, hint = Ref(hint)] { hint->Object().SetActive(items.Items().empty()); });
    return hint;
}

void AddStats(SceneObject& popupParent, const Frame& frame)
{
    RectTransform& band = AddRect(frame.content, "StatsBand", Band(statsTop, statsHeight));
    // The right margin leaves room for the round button, which is statsHeight wide, and a small
    // gap.
    StatsInfoView& stats =
        AddStatsPanel(band, Place::Fill({.right = statsHeight + Space::small, .top = 6, .bottom = 6}));
    Button& info = AddRoundButton(band, "BonusesInfo", Place::Inside(Anchor::right, Vec2(statsHeight)), "items/info");
    // The popup goes under the outer parent instead of the frame, and both buttons are handed to
    // it.
    BuildAttributesInfoPopup(popupParent, info, *stats.statsButton);
}

void AddSubScreenButtons(Parent parent, InventoryPanel& panel)
{
    const Vec2 size(490, Sizes::button.y);
    LinearLayout& row = AddRow(parent, Place::Bottom(size.y, {.bottom = Space::medium}));
    panel.dismantleButton = AddButton(row, "Dismantle", Place::Sized(size),
                                      {.text = "Dismantle", .icon = "items/dismantle", .tone = Tone::Blue});
    panel.mergeButton =
        AddButton(row, "Merge", Place::Sized(size), {.text = "Merge", .icon = "items/merge", .tone = Tone::Violet});
}

} // namespace

InventoryScreen BuildInventoryScreen(SceneObject& parent, const Hud& hud)
{
    const Frame frame = AddFullScreen(parent, "InventoryPanel", {.title = "Inventory"});
    const ItemGrid grid = AddItemGrid(frame.content, "Equipments", ItemGridPlace(gridTop, gridBottom));
    AddStats(parent, frame);
    EquipmentController& equipment = AddEquipment(frame);
    equipment.itemPanelParent = grid.cells.Object();

    auto& items = frame.object.Add<ItemController>();
    auto& factory = frame.object.Add<ItemFactory>();
    // The controller and the factory refer to each other, so both are created before either is
    // wired.
    factory.itemController = items;
    items.itemFactory = factory;
    items.equipmentController = equipment;
    items.itemPanelItemsContent = grid.cells.Object();
    // The hint is an argument, so it is built, and subscribed to the count, before the blueprints
    // are added.
    AddBlueprints(frame, grid, factory, AddNoItemsHint(grid, items));

    const StickmanStage stage = BuildStickmanStage(
        parent, frame.content, Place::Inside(Anchor::top, {760, stageHeight + Space::huge}, {0, -Space::large}));

    auto& panel = frame.object.Add<InventoryPanel>();
    panel.canvasVisibilityController = frame.visibility;
    panel.overlayCanvasController = hud.overlays;
    panel.scroll = grid.scroll;
    frame.object.Add<ScrollRectCanvasLink>(grid.scroll, frame.canvas);
    panel.contentTransform = grid.cells.Object();
    panel.gridSizeController = grid.gridSizeController;
    panel.inventory3DScenePositionResolver = stage.positionResolver;
    panel.openInventoryButton = BuildInventoryButton(hud, equipment).button;
    panel.closeInventoryButton = frame.closeButton;
    frame.closeButton->Object().Add<InventorySoundtrackTrigger>(false);
    AddSubScreenButtons(frame.content, panel);
    // The initialisers run from left to right, so the popups are built after the rest of this
    // screen.
    return {items, equipment, panel, BuildItemPopups(parent), stage};
}

} // namespace sawline
