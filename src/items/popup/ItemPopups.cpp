/*
 * Builds the item popup and the roll-back popup, and hands their parts to the two components that
 * run them. BuildItemPopups lays the item popup out in bands of fixed height from the top and the
 * bottom, with the attributes taking the height between, then adds the roll-back popup under the
 * same parent and links the two both ways. Texts and sprites that depend on an item start empty.
 * Several functions share the height constants, so changing one moves or resizes the neighbouring
 * bands.
 */
#include "items/popup/ItemPopups.h"

#include "engine/canvas/Mask.h"
#include "items/model/ItemConfig.h"
#include "items/popup/ItemInfoPopup.h"
#include "items/popup/ItemInfoPopupStat.h"
#include "items/popup/RollbackPopup.h"
#include "ui/attributes/AttributesViewsController.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

// The item popup from the top down: the item's card, its stats, its attributes, the price and the buttons.
constexpr float cardHeight = 320;
constexpr float statsHeight = 100;
constexpr float priceHeight = 132;
constexpr float actionsHeight = 156;

struct PatternedCard {
    UIImage& card;
    UIImage& pattern;
};

// The pattern has no sprite yet, so whoever shows the card must set one to suit the item, as
// RollbackPopup::TryShow does. It is tiled rather than stretched, and at 6% opacity it only tints
// the card.
PatternedCard AddPatternedCard(Parent parent, const Place& place)
{
    UIImage& card = AddShape(parent, Shape::Well, Tone::Dark, place);
    auto& pattern =
        AddRectWith<UIImage>(card, "Pattern", Place::Fill(Insets::All(Space::small)), Sprite(), ImageMode::Tile);
    pattern.color = Color::white.WithAlpha(0.06f);
    return {card, pattern};
}

void AddItemCard(Parent parent, ItemInfoPopup& popup)
{
    constexpr float tileSize = 264;
    const auto [card, pattern] = AddPatternedCard(parent, Place::Top(cardHeight));
    popup.backgroundPatternImage = pattern;
    popup.tile = AddItemTile(card, Place::Inside(Anchor::left, Vec2(tileSize), {28, 0}));

    RectTransform& icon = popup.tile.itemIcon->GetRect();
    icon.SetPlace(Place::Sized(Vec2(tileSize * 0.72f)));
    popup.itemRectTransform = icon;
    // The shine is 264 * 1.3 = 343.2 across, wider than the tile, so it sits inside a mask that
    // cuts it off within the tile's border.
    auto& glass = AddRectWith<Mask>(*popup.tile.rect, "Glass", Place::Fill(Insets::All(Space::medium)));
    UIImage& shine = AddIcon(glass, "items/shine", Place::Sized(Vec2(tileSize * 1.3f)));
    shine.color = Color::white.WithAlpha(0.6f);
    popup.shineRectTransform = shine.GetRect();

    // The tile covers 28 to 292 from the left, so starting the texts at 264 + 56 = 320 leaves the
    // same gap of 28 on both sides of it.
    RectTransform& texts =
        AddRect(card, "Texts", Place::Fill({tileSize + 56, Space::medium, Space::medium, Space::medium}));
    popup.itemRarityText = AddLabel(texts, "", Place::Top(60), {TextRole::Label, Anchor::left});
    // With its pivot at the left, the level text keeps its left edge in place when it is scaled.
    // It ends at 56 + 76 = 132, just above the description at 136.
    popup.itemLevelText =
        AddLabel(texts, "", Place::Top(76, {.top = 56}).WithPivot(Anchor::left), {TextRole::Heading, Anchor::left});
    popup.itemDescriptionText =
        AddLabel(texts, "", Place::Fill({.top = 136}), {TextRole::Small, Anchor::topLeft, TextFinish::Flat});
    popup.itemDescriptionText->format.wraps = true;
}

void AddBonuses(Parent parent, ItemInfoPopup& popup)
{
    UIImage& pill =
        AddShape(parent, Shape::Pill, Tone::Dark, Place::Top(statsHeight, {.top = cardHeight + Space::small}));
    LinearLayout& row = AddRow(pill);
    // Makes as many rows as an item can have stats, once. UpdateStatsField later hides those that
    // the shown item does not fill.
    for (size_t i = 0; i < ItemConfig::maxStats; ++i)
        popup.stats.emplace_back(AddItemInfoPopupStat(row));

    // Takes what the fixed bands leave: 320 + 100 = 420 off the top and 156 + 132 = 288 off the
    // bottom, plus two small gaps at each end. A taller band therefore makes this list shorter.
    UIImage& well = AddShape(parent, Shape::Well, Tone::Panel,
                             Place::Fill({.top = cardHeight + statsHeight + 2 * Space::small,
                                          .bottom = actionsHeight + priceHeight + 2 * Space::small}));
    popup.attributesScroll = AddScrollView(well, "Attributes", Place::Fill(Insets::All(Space::tiny)));
    popup.attributesViewsController = AddAttributeRows(*popup.attributesScroll->content);
}

void AddPriceRow(Parent parent, ItemInfoPopup& popup)
{
    const Vec2 buttonSize(200, priceHeight);
    const Place middle = Place::Sized({360, 88});
    RectTransform& row = AddRect(parent, "Price", Place::Bottom(priceHeight, {.bottom = actionsHeight + Space::small}));

    // This pill and the "Maxed out!" one below share the same place, so only one of the two should
    // be active at a time.
    const CurrencyPill price = AddCurrencyPill(row, "blueprint", middle);
    popup.blueprintCountInfo = price.background.Object();
    popup.blueprintIcon = price.icon;
    popup.blueprintsCountText = price.amount;

    const CurrencyPill complete = AddCurrencyPill(row, "star", middle);
    complete.amount.text = "Maxed out!";
    complete.amount.look = LookOf(TextFinish::Gold);
    popup.maxUpgradeInfo = complete.background.Object();

    popup.rollbackButtonController = AddStyledButton(row, "RollbackItem", Place::Inside(Anchor::left, buttonSize),
                                                     {.icon = "items/rollback", .tone = Tone::Orange, .sound = {}});
    popup.maximizeButtonController = AddStyledButton(row, "MaxoutItem", Place::Inside(Anchor::right, buttonSize),
                                                     {.text = "MAX", .role = TextRole::Label, .sound = {}});
}

void AddActions(Parent parent, ItemInfoPopup& popup)
{
    const Vec2 size(408, actionsHeight);
    const Place left = Place::Inside(Anchor::bottomLeft, size);
    // The options are given by position, so their order has to match the fields of ButtonOptions.
    // The last one, nullopt, leaves the sound unset.
    const auto options = [](std::string text, std::string icon, Tone tone) {
        return ButtonOptions{std::move(text), std::move(icon), tone, TextRole::Label, Shape::Button, std::nullopt};
    };
    // The equip and unequip buttons lie exactly on top of each other, so the popup must show one
    // at most.
    popup.putOnButton = AddButton(parent, "PutOn", left, options("EQUIP", "check", Tone::Blue));
    popup.takeOffButton = AddButton(parent, "TakeOff", left, options("UNEQUIP", "inventory", Tone::Blue));
    popup.upgradeButtonController = AddStyledButton(parent, "UpgradeItem", Place::Inside(Anchor::bottomRight, size),
                                                    options("UPGRADE", "arrow-up", Tone::Green));
}

RollbackPopup& BuildRollbackPopup(SceneObject& parent)
{
    const Frame frame = AddPopup(parent, "RollbackPopup", {.title = "Roll back", .size = {960, 920}});
    auto& popup = frame.object.Add<RollbackPopup>();
    popup.content = frame.visibility;
    popup.exitButton = frame.closeButton;
    // Turns the area behind the window into a button, which RollbackPopup subscribes to TryHide,
    // so a tap there closes the popup like the close button.
    popup.backgroundExitButton = frame.background.Object().Add<Button>();

    const auto [card, pattern] = AddPatternedCard(frame.content, Place::Top(cardHeight));
    popup.backgroundPatternImage = pattern;
    const Place tile = Place::Sized(Vec2(196));
    // The row lays its children out in the order they are added, so the calls below read as a sum:
    // before, arrow, after, plus, refund. Without the gaps they need 3 * 196 + 72 + 56 = 716 of
    // width.
    LinearLayout& row = AddRow(card, Place::Fill(), Space::small);
    popup.before = AddItemTile(row, tile);
    AddIcon(row, "arrow", Place::Sized(Vec2(72)));
    popup.after = AddItemTile(row, tile);
    AddIcon(row, "plus", Place::Sized(Vec2(56)));
    popup.refund = AddBlueprintTile(row, tile);

    // Level 1 is written out here and again as "LV.1" in RollbackPopup::TryShow, so the two have
    // to change together.
    AddLabel(frame.content, "The item returns to level 1, and you get back every blueprint spent on it.",
             Place::Fill({.top = cardHeight, .bottom = actionsHeight}), {TextRole::Paragraph});
    // The button gets no sound because RollbackItem plays its own when pressed.
    popup.rollbackButton =
        AddButton(frame.content, "ConfirmRollback", Place::Inside(Anchor::bottom, {520, actionsHeight}),
                  {.text = "Roll back", .icon = "items/rollback", .tone = Tone::Orange, .sound = {}});
    return popup;
}

} // namespace

ItemInfoPopup& BuildItemPopups(SceneObject& parent)
{
    const Frame frame =
        AddPopup(parent, "ItemInfoPopup", {.size = {960, 1560}, .sortingOrder = SortingOrder::itemPopup});
    auto& popup = frame.object.Add<ItemInfoPopup>();
    popup.canvas = frame.canvas;
    popup.popupCanvasGroup = frame.group;
    popup.window = frame.window;
    popup.itemNameText = frame.title;
    // The stripe is the image on the title's parent object, so this relies on how AddPopup nests
    // the title.
    popup.itemRarityStripe = frame.title.Object().Parent()->Get<UIImage>();
    popup.closeButton = frame.closeButton;
    popup.backgroundExitButton = frame.background.Object().Add<Button>();

    AddItemCard(frame.content, popup);
    AddBonuses(frame.content, popup);
    AddPriceRow(frame.content, popup);
    AddActions(frame.content, popup);

    popup.rollbackPopup = BuildRollbackPopup(parent);
    // RollbackPopup::TryHide uses this link without a check, so it must be set before that popup
    // can be closed.
    popup.rollbackPopup->itemInfoPopup = popup;
    return popup;
}

} // namespace sawline
