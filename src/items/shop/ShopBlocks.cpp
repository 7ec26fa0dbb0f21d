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
constexpr size_t productsPerRow = 3;
constexpr float shortestView = 1600; // the scroll view's height on the widest screens

float RowsHeight(size_t products)
{
    const auto rows = static_cast<float>((products + productsPerRow - 1) / productsPerRow);
    return rows == 0 ? 0 : rows * productsHeight + (rows - 1) * Space::medium;
}

// Hangs blocks one below the other. Each shows what belongs to it at the top, and its products below that.
class BlockStack {
public:
    BlockStack(ShopNavigationController& navigation, PurchaseCompletionPopup& popup)
        : navigation(navigation), popup(popup)
    {
    }

    struct Block {
        ShopBlockData& data;
        RectTransform& heading;
        RectTransform& top; // for what the block shows besides its products
    };

    Block Add(ShopBlockType type, std::string title, float topHeight = 0)
    {
        const std::vector<CustomProductConfig>& products = Config<ShopConfig>().ProductsOf(type);
        const float gap = topHeight > 0 && !products.empty() ? Space::medium : 0;
        const float bodyHeight = topHeight + gap + RowsHeight(products.size());
        const Vec2 size(blockWidth, headingHeight + bodyHeight);
        RectTransform& rect = AddRect(Content(), ToText(type), Place::Inside(Anchor::top, size, {0, height}));
        height += size.y + Space::large;

        RectTransform& heading = AddRect(rect, "Heading", Place::Top(headingHeight - Space::small));
        AddShape(heading, Shape::Well, Tone::Backdrop);
        AddLabel(heading, std::move(title), Place::Fill(Insets::Sides(Space::large)), {TextRole::Heading});

        ShopBlockData& data = navigation.shopBlocksLibrary[type] = {.Content = rect};
        RectTransform& body = AddRect(rect, "Body", Place::Bottom(bodyHeight));
        RectTransform& top = AddRect(body, "Top", Place::Top(topHeight));
        AddProducts(AddRect(body, "Products", Place::Bottom(RowsHeight(products.size()))), products, data);
        return {data, heading, top};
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

    // Rows of equal cards, the last one centred. A card's heap of icons grows with its place among the block's
    // products of its kind.
    void AddProducts(RectTransform& area, std::span<const CustomProductConfig> products, ShopBlockData& data) const
    {
        LinearLayout& rows = AddColumn(area);
        const float width = (blockWidth - (productsPerRow - 1) * Space::medium) / productsPerRow;
        OrderedMap<LootType, int> heapSizes;
        for (size_t first = 0; first < products.size(); first += productsPerRow) {
            LinearLayout& row = AddRow(rows, Place::Sized({blockWidth, productsHeight}));
            for (const CustomProductConfig& product :
                 products.subspan(first, std::min(productsPerRow, products.size() - first))) {
                const int heapSize = ++heapSizes[product.Content.front().Type];
                data.Highlighters.emplace_back(
                    AddProductCard(row, Place::Sized({width, productsHeight}), product, heapSize, popup));
            }
        }
    }

    ShopNavigationController& navigation;
    PurchaseCompletionPopup& popup;
    float height = Space::small;
};

// For a currency that is not sold for money: how much of it the player has, and some words about it.
void AddBalance(const BlockStack::Block& block, CurrencyType currency, std::string_view icon, std::string words)
{
    constexpr float pictureWidth = 330;
    ShopProductHighlighter& card = AddHighlightedCard(block.top, Tone::Panel, Place::Fill());
    RectTransform& picture = AddRect(card, "Picture", Place::At(Anchor::left, {}, {pictureWidth / 2 + 10, 6}));
    AddGlow(picture, Config<Theme>().rays.WithAlpha(0.6f), Place::Sized(Vec2(320)));
    card.icons = {AddIcon(picture, icon, Place::Sized(Vec2(220)))};

    RectTransform& side = AddRect(card, "Side", Place::Fill({pictureWidth + Space::medium, Space::large, 36, 36}));
    card.texts = {AddLabel(side, "You have", Place::Inside(Anchor::topLeft, {300, Sizes::pill.y}),
                           {TextRole::Heading, Anchor::left})};
    AddWallet(side, currency, Place::Inside(Anchor::topRight, Sizes::pill));
    AddLabel(side, std::move(words), Place::Fill({.top = Sizes::pill.y}), {TextRole::Paragraph, Anchor::left});
    block.data.Highlighters.emplace_back(card);
}

// The wallet of what the block sells, at the right of its heading.
void AddHeadingWallet(const BlockStack::Block& block, CurrencyType currency)
{
    AddWallet(block.heading, currency, Place::Inside(Anchor::right, {230, 68}, {Space::medium, 0}));
}

} // namespace

LootboxOffers AddShopBlocks(ShopNavigationController& navigation, CanvasGroup& shopCanvasGroup,
                            PurchaseCompletionPopup& popup)
{
    using enum ShopBlockType;
    BlockStack blocks(navigation, popup);

    const LootboxOffers offers = AddLootboxOffers(blocks.Add(Lootboxes, "Chests", LootboxOffers::height).top,
                                                  shopCanvasGroup, navigation.Object().Add<GemInsufficientNotifier>());
    AddBalance(blocks.Add(Gems, "Gems", balanceHeight), CurrencyType::Gems, "gem",
               "Break wooden boxes and finish levels to win more gems.");
    AddBalance(blocks.Add(SkipIts, "Skip-its", balanceHeight), CurrencyType::SkipIts, "skip-it",
               "One skip-it pays for a booster or TNT in place of an ad.");
    AddHeadingWallet(blocks.Add(Nitro, "Nitro"), CurrencyType::Nitro);
    AddHeadingWallet(blocks.Add(TNT, "TNT"), CurrencyType::TNT);
    blocks.Finish();
    return offers;
}

} // namespace sawline
