#include "items/shop/ShopBlocks.h"

#include "items/shop/GemInsufficientNotifier.h"
#include "items/shop/ShopConfig.h"
#include "items/shop/ShopNavigationController.h"
#include "items/shop/ShopPanel.h"
#include "items/shop/ShopProductHighlighter.h"
#include "items/shop/products/CustomProductPurchaseButton.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float blockWidth = 1016;
constexpr float headingHeight = 116;
constexpr float balanceHeight = 330;
constexpr float productsHeight = 490;
constexpr float shortestView = 1600; // the scroll view's height on the widest screens

// Hangs blocks one below the other.
class BlockStack {
public:
    explicit BlockStack(ShopNavigationController& navigation) : navigation(navigation) {}

    struct Block {
        ShopBlockData& data;
        RectTransform& heading;
        RectTransform& body;
    };

    Block Add(ShopBlockType type, std::string title, float bodyHeight)
    {
        const Vec2 size(blockWidth, headingHeight + bodyHeight);
        RectTransform& rect = AddRect(Content(), ToText(type), Place::Inside(Anchor::top, size, {0, height}));
        height += size.y + Space::large;

        RectTransform& heading = AddRect(rect, "Heading", Place::Top(headingHeight - Space::small));
        AddShape(heading, Shape::Well, Tone::Backdrop);
        AddLabel(heading, std::move(title), Place::Fill(Insets::Sides(Space::large)), {TextRole::Heading});

        ShopBlockData& data = navigation.shopBlocksLibrary[type] = {.Content = rect};
        return {data, heading, AddRect(rect, "Body", Place::Bottom(bodyHeight))};
    }

    // Sizes the content, with its pivot so far down that the opening position shows its top.
    void Finish() const
    {
        const Vec2 pivot(0.5f, 1 + ShopPanel::shopContentPosition.y / height);
        Content().SetPlace(Place::Top(height).WithPivot(pivot));

        // A scroll position is a share of the travel, which is shorter than the content by the view. The padding makes
        // up for that, so that a block comes to the top of the view.
        for (auto& [type, block] : navigation.shopBlocksLibrary) {
            const float top = -block.Content->AnchoredPosition().y - block.Content->Size().y / 2;
            block.Padding = top - (top - Space::small) * height / (height - shortestView);
        }
    }

private:
    RectTransform& Content() const { return *navigation.scrollRect->content; }

    ShopNavigationController& navigation;
    float height = Space::small;
};

// For a currency that is not for sale: how much of it the player has, and some words about it.
void AddBalance(const BlockStack::Block& block, CurrencyType currency, std::string_view icon, std::string words)
{
    constexpr float pictureWidth = 330;
    ShopProductHighlighter& card = AddHighlightedCard(block.body, Tone::Panel, Place::Fill());
    RectTransform& picture = AddRect(card, "Picture", Place::At(Anchor::left, {}, {pictureWidth / 2 + 10, 6}));
    AddGlow(picture, Config<Theme>().rays.WithAlpha(0.6f), Place::Sized(Vec2(320)));
    card.icons = {AddIcon(picture, icon, Place::Sized(Vec2(220)))};

    RectTransform& side = AddRect(card, "Side", Place::Fill({pictureWidth + Space::medium, Space::large, 36, 36}));
    card.texts = {AddLabel(side, "You have", Place::Inside(Anchor::topLeft, {300, Sizes::pill.y}),
                           {TextRole::Heading, Anchor::left})};
    AddWallet(side, currency, Place::Inside(Anchor::topRight, Sizes::pill));
    AddLabel(side, std::move(words), Place::Fill({.top = Sizes::pill.y}), {TextRole::Paragraph, Anchor::left});
    block.data.Highlighters = {card};
}

void AddProducts(const BlockStack::Block& block, CurrencyType currency, std::span<const CustomProductConfig> products,
                 PurchaseCompletionPopup& popup)
{
    AddWallet(block.heading, currency, Place::Inside(Anchor::right, {230, 68}, {Space::medium, 0}));
    LinearLayout& row = AddRow(block.body);
    const auto count = static_cast<float>(products.size());
    const Place place = Place::Sized({(blockWidth - (count - 1) * row.spacing) / count, productsHeight});
    for (int heapSize = 0; const CustomProductConfig& product : products)
        block.data.Highlighters.emplace_back(AddProductCard(row, place, product, ++heapSize, popup));
}

} // namespace

LootboxOffers AddShopBlocks(ShopNavigationController& navigation, CanvasGroup& shopCanvasGroup,
                            PurchaseCompletionPopup& popup)
{
    using enum ShopBlockType;
    const auto& config = Config<ShopConfig>();
    BlockStack blocks(navigation);

    const LootboxOffers offers = AddLootboxOffers(blocks.Add(Lootboxes, "Chests", LootboxOffers::height).body,
                                                  shopCanvasGroup, navigation.Object().Add<GemInsufficientNotifier>());
    AddBalance(blocks.Add(Gems, "Gems", balanceHeight), CurrencyType::Gems, "gem",
               "Break wooden boxes and finish levels to win more gems.");
    AddBalance(blocks.Add(SkipIts, "Skip-its", balanceHeight), CurrencyType::SkipIts, "skip-it",
               "One skip-it pays for a booster or TNT in place of an ad.");
    AddProducts(blocks.Add(Nitro, "Nitro", productsHeight), CurrencyType::Nitro, config.nitroProducts, popup);
    AddProducts(blocks.Add(TNT, "TNT", productsHeight), CurrencyType::TNT, config.tntProducts, popup);
    blocks.Finish();
    return offers;
}

} // namespace sawline
