/*
 * Lays out the HUD layer: it builds the level info and the wallets, and creates empty rectangles
 * for the elements of the features. BuildHud returns references to the wallets and the places, and
 * the builders of the features parent their elements to those places. Positions are worked out
 * from shared sizes and margins, counted from the edges of the safe area, so changing one size
 * shifts the places that depend on it.
 */
#include "ui/hud/Hud.h"

#include "ui/effects/UIFloatingTextEmitter.h"
#include "ui/hud/ActiveLevelNameVisualizer.h"
#include "ui/hud/LevelProgressBar.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/kit/Kit.h"
#include "ui/panels/OverlayCanvasController.h"
#include "ui/panels/ScreenPoint.h"
#include "ui/widgets/ButtonAnimator.h"

namespace sawline {

namespace {

struct HudConfig {
    static constexpr auto file = "config/ui/HudConfig.json";

    CurveAnimation clickAnimation; // of the menu buttons
};
BOOST_DESCRIBE_STRUCT(HudConfig, (), (clickAnimation))

constexpr float margin = Space::medium;
constexpr float upgradesHeight = 316;
// Counted from the bottom edge: the actions stand one gap above the upgrades.
constexpr float actionsBottom = margin + upgradesHeight + Space::medium;
constexpr float boostersTop = 426; // below the wallets

const Vec2 walletSize{250, 72};
const Vec2 levelInfoSize{470, 140};
const Vec2 actionSize{190, 198};
const Vec2 capacitySize{190, 400};

// Rows count from 0 at the top, and each step is one button height plus a small gap.
Place MenuPlace(int row)
{
    const float top = margin + static_cast<float>(row) * (Sizes::iconButton.y + Space::small);
    return Place::Inside(Anchor::topLeft, Sizes::iconButton, {margin, top});
}

Place WalletPlace(int row)
{
    // Starts Space::tiny lower than the menu column.
    const float top = margin + Space::tiny + static_cast<float>(row) * (walletSize.y + Space::medium);
    return Place::Inside(Anchor::topRight, walletSize, {margin, top});
}

// All the room between the wallets and the capacity scale, which a taller screen has more of.
Place BoostersPlace(float capacityTop)
{
    // With anchorMin.x set to 1 below, the left inset counts from the right edge too. The column
    // then runs from margin + 190 to margin away from that edge, which makes it 190 wide.
    Place place = Place::Fill({.left = -margin - Hud::boosterSize.x,
                               .right = margin,
                               .top = boostersTop,
                               .bottom = capacityTop + Space::large});
    // Pins the column to the right edge while its height still stretches. Without this, its left
    // side would hang out past the left edge of the parent.
    place.anchorMin.x = 1;
    return place;
}

// Point goes on the wallet's coin icon, not on the wallet. Only coins and gems come through here;
// skip-its and keys use AddWallet directly.
template<class Point>
WalletAnimationHandler& AddHudWallet(Parent parent, CurrencyType currency, int row)
{
    WalletAnimationHandler& wallet = AddWallet(parent, currency, WalletPlace(row));
    wallet.coinIconTransform->Object().Add<Point>();
    return wallet;
}

void AddLevelInfo(Parent parent)
{
    RectTransform& info = AddRect(parent, "LevelInfo", Place::Inside(Anchor::top, levelInfoSize, {0, margin}));
    Text& name = AddLabel(info, "", Place::Top(72), {TextRole::Heading});
    // Writes the text on its first frame, so the label may start empty.
    name.Object().Add<ActiveLevelNameVisualizer>(name);
    AddLevelProgressBar(info, Place::Bottom(60, Insets::Sides(Space::medium)));
}

} // namespace

Hud BuildHud(SceneObject& parent)
{
    const Layer layer = AddLayer(parent, "Hud", SortingOrder::hud);
    auto& overlays = layer.object.Add<OverlayCanvasController>();
    overlays.constantOverlayCanvases = {layer.visibility};
    BuildUIFloatingTexts(layer.object);

    RectTransform& area = AddSafeArea(layer.object);
    AddLevelInfo(area);
    AddRectWith<ScreenLowerCenterPoint>(area, "LowerCenter", Place::At({0.5f, 0.3f}, {}));

    const Vec2 actionMargin(margin, actionsBottom);
    // Stacks the capacity scale above the nitro button, in the same right-hand column.
    const Vec2 capacityMargin = actionMargin + Vec2(0, actionSize.y + Space::large);
    const float marksTop = margin + levelInfoSize.y + Space::small;
    // The members are references, so each has to be bound here. A braced list is evaluated in
    // order, so the children are added to the area as written, from top to bottom.
    return {
        .overlays = overlays,
        .safeArea = area,
        .coinsWallet = AddHudWallet<CoinsWalletPoint>(area, CurrencyType::Coins, 0),
        .gemsWallet = AddHudWallet<GemWalletPoint>(area, CurrencyType::Gems, 1),
        .skipItsWallet = AddWallet(area, CurrencyType::SkipIts, WalletPlace(2)),
        .keysWallet = AddWallet(area, CurrencyType::Keys, WalletPlace(3)),
        .settings = AddRect(area, "SettingsPlace", MenuPlace(0)),
        .map = AddRect(area, "MapPlace", MenuPlace(1)),
        .shop = AddRect(area, "ShopPlace", MenuPlace(2).Moved({0, -Space::huge})),
        .inventory = AddRect(area, "InventoryPlace", MenuPlace(3).Moved({0, -Space::huge - Space::medium})),
        .tnt = AddRect(area, "TNTPlace", Place::Inside(Anchor::bottomLeft, actionSize, actionMargin)),
        .nitro = AddRect(area, "NitroPlace", Place::Inside(Anchor::bottomRight, actionSize, actionMargin)),
        .boosters = AddRect(area, "BoostersPlace", BoostersPlace(capacityMargin.y + capacitySize.y)),
        .marks = AddRow(area, Place::Inside(Anchor::top, {levelInfoSize.x, 64}, {0, marksTop}), Space::tiny).GetRect(),
        .rewardLine = AddRect(area, "RewardLinePlace", Place::Inside(Anchor::top, {580, 140}, {0, 432})),
        .capacity = AddRect(area, "CapacityPlace", Place::Inside(Anchor::bottomRight, capacitySize, capacityMargin)),
        .upgrades =
            AddRect(area, "UpgradesPlace",
                    Place::Inside(Anchor::bottom, {Canvas::referenceSize.x - 2 * margin, upgradesHeight}, {0, margin})),
    };
}

ThemedButton& AddHudButton(RectTransform& place, std::string name, std::string icon, Tone tone,
                           std::optional<SfxTypeID> sound)
{
    // Takes the size the place has at this moment, so the place has to be sized beforehand.
    ThemedButton& button = AddButton(place, std::move(name), Place::Sized(place.Size()),
                                     {.icon = std::move(icon), .tone = tone, .sound = sound});
    button.Object().Add<ButtonAnimator>(button, Config<HudConfig>().clickAnimation);
    return button;
}

} // namespace sawline
