/*
 * Builds the shop's three lootbox cards from LootboxesConfig and wires up their buttons, prices
 * and timers. The two daily offers and the tenfold one differ in layout but share the helpers for
 * the rarity range and the button; only the daily ones get a timer. AddLootboxOffers then goes
 * over the finished buttons, hands each the notifier, and gathers the timers under one validator.
 */
#include "items/lootbox/offers/LootboxOffers.h"

#include "items/lootbox/offers/LootboxCardsAnimator.h"
#include "items/lootbox/offers/LootboxPriceController.h"
#include "items/lootbox/offers/LootboxTimer.h"
#include "items/lootbox/offers/ShopLootboxButton.h"
#include "items/model/ItemIcons.h"
#include "items/shop/GemInsufficientNotifier.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float tallCardHeight = 760;
// What the tall cards and one gap leave of the height: 1164 - 760 = 404, less Space::medium.
constexpr float wideCardHeight = LootboxOffers::height - tallCardHeight - Space::medium;
const Vec2 buttonSize{400, 144};

// A fan of cards, one in the colour of each rarity that the box may hold.
void AddRarityCards(RectTransform& picture, const LootboxConfig& lootbox)
{
    auto& animator = picture.Object().Add<LootboxCardsAnimator>();
    const std::vector<Lootbox::LootConfig> lines = lootbox.ItemLoot();
    // Centres the fan on zero: three cards get -1, 0 and 1, four get -1.5, -0.5, 0.5 and 1.5. The
    // cast comes after the subtraction, which is unsigned, but a valid config has at least one
    // item line.
    float spread = -0.5f * static_cast<float>(lines.size() - 1);
    for (const Lootbox::LootConfig& line : lines) {
        // Makes an arch: of three cards the middle one sits at (0, 104) and the outer ones at
        // (-132, 70) and (132, 70).
        const Place place = Place::At(Anchor::center, Vec2(124), {spread * 132, 104 - 34 * std::abs(spread)});
        UIImage& card = AddIcon(picture, RarityIconContainer::GetItemRarityIcon(line.itemRarity), place);
        card.GetRect().SetLocalEulerAngles({0, 0, -18 * spread});
        AddLabel(card, "?", Place::Fill({.bottom = Space::small}), {TextRole::Title});
        // The list has to be complete before the animator's first frame. StartCards waits inside
        // its loop over it, and a card added then could invalidate the iterator.
        animator.lootboxCards.push_back({card.GetRect(), 18});
        ++spread;
    }
}

void AddChestPicture(Parent card, const Place& place, const LootboxConfig& lootbox, std::string_view icon)
{
    RectTransform& picture = AddRect(card, "Picture", place);
    AddGlow(picture, Config<Theme>().rays.WithAlpha(0.75f), Place::Sized(Vec2(440)));
    AddRarityCards(picture, lootbox);
    // Added last, so that the chest lies in front of the glow and the cards.
    AddIcon(picture, icon, Place::At(Anchor::center, Vec2(280), {0, -50}));
}

// "Common to Rare", each in its colour. On a dark pill, since the cards have those colours too.
void AddRarityRange(Parent card, const Place& place, const LootboxConfig& lootbox)
{
    const auto coloured = [](ItemRarity rarity) {
        return fmt::format("<color={}>{}</color>", RarityColorsContainer::GetRarityColor(rarity).ToHex(),
                           ToText(rarity));
    };
    // Goes by the order of the rarities in their enum, not by chance. The range overload returns
    // copies, so both ends outlive the temporary vector. It needs at least one item line, and a
    // box with a single rarity names it twice.
    const auto [lowest, highest] = std::ranges::minmax(lootbox.ItemLoot(), {}, &Lootbox::LootConfig::itemRarity);
    AddLabel(AddShape(card, Shape::Pill, Tone::Dark, place),
             coloured(lowest.itemRarity) + " to " + coloured(highest.itemRarity),
             Place::Fill(Insets::Sides(Space::small)), {TextRole::Small});
}

ShopLootboxButton& AddLootboxButton(Parent card, const Place& place, const LootboxConfig& lootbox)
{
    ThemedButton& button = AddButton(card, ToText(lootbox.lootboxType) + "Lootbox", place, {});
    auto& offer = button.Object().Add<ShopLootboxButton>(lootbox);
    offer.lootboxButton = button;
    offer.lootboxPriceController = AddLootboxPrices(button, lootbox);
    return offer;
}

LootboxTimer& AddTimer(Parent card, const Place& place, const LootboxConfig& lootbox)
{
    // Both lines fill the same space, and the timer switches between them: "Connecting..." until
    // the server's time is known, the countdown after that. Its content is the text's own object,
    // so hiding one hides the other.
    auto& timer = AddRectWith<LootboxTimer>(card, "Timer", place, lootbox);
    const auto addLine = [&](std::string text) -> Text& {
        return AddLabel(timer, std::move(text), Place::Fill(), {TextRole::Small});
    };
    timer.timerText = addLine("");
    timer.timerContent = timer.timerText->Object();
    timer.awaitingResponseContent = addLine("Connecting...").Object();
    return timer;
}

ShopLootboxButton& AddDailyOffer(RectTransform& area, Vec2 anchor, const LootboxConfig& lootbox, Tone tone,
                                 std::string_view icon)
{
    // Two cards and the gap between them fill the width: 1000 with a gap of 20 would give 490
    // each.
    const Vec2 size((area.Size().x - Space::medium) / 2, tallCardHeight);
    UIImage& card = AddShape(area, Shape::Card, tone, Place::Inside(anchor, size));
    // The picture has no size of its own. It is only the point, 290 below the card's top, around
    // which its parts are centred.
    AddChestPicture(card, Place::At(Anchor::top, {}, {0, -290}), lootbox, icon);
    AddLabel(card, lootbox.title, Place::Top(84, Insets::Sides(Space::medium, Space::medium)), {TextRole::Heading});
    AddRarityRange(card, Place::Bottom(56, Insets::Sides(46, 240)), lootbox);

    ShopLootboxButton& offer = AddLootboxButton(card, Place::Inside(Anchor::bottom, buttonSize, {0, 32}), lootbox);
    offer.lootboxTimer = AddTimer(card, Place::Bottom(56, Insets::Sides(Space::large, 180)), lootbox);
    return offer;
}

ShopLootboxButton& AddTenfoldOffer(RectTransform& area, const LootboxConfig& lootbox)
{
    UIImage& card = AddShape(area, Shape::Card, Tone::Orange, Place::Bottom(wideCardHeight));
    RectTransform& picture = AddRect(card, "Picture", Place::At({0.25f, 0.52f}, {}));
    AddGlow(picture, Config<Theme>().rays, Place::Sized({480, 350}));
    // Two smaller chests, mirrored: the left one at -120 turned by 12 degrees, the right one at
    // 120 turned by -12. The larger one follows, to lie over them.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(picture, "shop/big-chest", Place::At(Anchor::center, Vec2(200), {side * 120, 50}))
            .GetRect()
            .SetLocalEulerAngles({0, 0, side * -12});
    AddIcon(picture, "shop/big-chest", Place::At(Anchor::center, Vec2(260), {0, -24}));
    AddLabel(picture, "x10", Place::At(Anchor::center, {200, 120}, {140, -104}),
             {.role = TextRole::Title, .finish = TextFinish::Gold});

    // Keeps the texts and the button to the right half; the picture's anchor of 0.25 is the middle
    // of the left half.
    RectTransform& side = AddRect(card, "Side", Place::Fill({.left = area.Size().x / 2, .right = Space::large}));
    AddLabel(side, lootbox.title, Place::Top(84, {.top = Space::large}), {TextRole::Heading});
    AddRarityRange(side, Place::Inside(Anchor::top, {buttonSize.x, 56}, {0, 124}), lootbox);
    return AddLootboxButton(side, Place::Inside(Anchor::bottom, buttonSize, {0, Space::large}), lootbox);
}

} // namespace

LootboxOffers AddLootboxOffers(RectTransform& area, CanvasGroup& shopCanvasGroup, GemInsufficientNotifier& notifier)
{
    // Keep this a reference: the price controllers hold on to the configs they are given, so a
    // local copy would leave them dangling.
    const auto& lootboxes = Config<LootboxesConfig>();
    const LootboxOffers offers{
        .small = AddDailyOffer(area, Anchor::topLeft, lootboxes.small, Tone::Blue, "shop/small-chest"),
        .big = AddDailyOffer(area, Anchor::topRight, lootboxes.big, Tone::Violet, "shop/big-chest"),
        .tenfold = AddTenfoldOffer(area, lootboxes.tenfold),
    };

    // The validator goes through its list on its first frame, so the timers have to be in it by
    // then.
    auto& validator = area.Object().Add<LootboxTimeValidator>();
    for (ShopLootboxButton* offer : {&offers.small, &offers.big, &offers.tenfold}) {
        offer->gemInsufficientNotifier = notifier;
        // The tenfold offer has no timer, and is passed over here.
        if (offer->lootboxTimer) {
            offer->lootboxTimer->shopCanvasGroup = shopCanvasGroup;
            validator.lootboxTimers.push_back(offer->lootboxTimer);
        }
    }
    return offers;
}

} // namespace sawline
