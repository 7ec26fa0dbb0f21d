/*
 * Builds the four upgrade buttons side by side, and the pool of shards they burst into.
 * AddUpgradeButton makes the parts that all of them share, leaving an empty picture area;
 * BuildUpgradeBar then adds level tags and gives each button its own picture. The parts are handed
 * to UpgradeButton through its public references, so the builder must set whatever that class will
 * touch.
 */
#include "ui/upgrades/UpgradeBar.h"

#include "engine/effects/UIParticle.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/upgrades/DestructibleObject2D.h"
#include "ui/upgrades/WagonIcons.h"

namespace sawline {

namespace {

const Vec2 buttonSize{246, 296};
const Vec2 levelTagSize{156, 48};
constexpr float priceHeight = 62;

void AddPrice(UpgradeButton& button, Parent face)
{
    const Place place =
        Place::Bottom(priceHeight, {.left = Space::medium, .right = Space::medium, .bottom = Space::large});
    button.innerBackground = AddRoundedBox(face, Color::white, place);

    // The price row and the MAX and FREE labels share one box, so only one of them should show at
    // a time. A new button starts with the price.
    LinearLayout& row = AddRow(*button.innerBackground, Place::Fill(), Space::tiny);
    AddIcon(row, "coin", Place::Sized(Vec2(50)));
    button.priceArea = row.Object();
    button.priceField = AddFittedLabel(row, "", TextRole::Label, 132);
    button.maxField = AddLabel(*button.innerBackground, "MAX");
    button.freeField = AddLabel(*button.innerBackground, "FREE");
    button.HideMaxField();
    button.HideFreeField();
}

ParticleSystem& AddIdleEffect(Parent parent, std::string_view name)
{
    ParticleSystem& effect = AddUIParticles(parent, name);
    // Effects rest inactive. The glow, for one, has its object switched on by ChangeGlowVfxState
    // before it plays.
    effect.Object().SetActive(false);
    return effect;
}

UpgradeButton& AddUpgradeButton(Parent bar, int column, std::string name, std::string title)
{
    // Centres four columns on the bar: columns 0 to 3 lie at -1.5, -0.5, 0.5 and 1.5 times the
    // button width plus the gap. Another number of buttons needs another middle than 1.5.
    const float x = (static_cast<float>(column) - 1.5f) * (buttonSize.x + Space::small);
    auto& button =
        AddRectWith<UpgradeButton>(bar, std::move(name), Place::Inside(Anchor::bottom, buttonSize).Moved({x, 0}));
    // UpgradeButton subscribes to this component in its OnCreate, so it has to be set before that
    // runs.
    button.button = button.Object().Add<EventTriggerButton>();

    // Title, picture and price all hang on the face, so they swell with it in the accent
    // animation. The effects below hang on the button itself and keep their size then.
    UIImage& face = AddShape(button, Shape::Button, Tone::Grey);
    button.background = face;
    button.titleField = AddLabel(face, std::move(title),
                                 Place::Top(56, {.left = Space::small, .right = Space::small, .top = Space::medium}));
    button.picture = AddRect(face, "Picture", Place::Inside(Anchor::top, {200, 116}, {0, 76}));
    AddPrice(button, face);

    button.glowVfx = AddIdleEffect(button, "ui/FreeGlow");
    button.freeUpgradeVfx = AddIdleEffect(button, "ui/Stars");
    button.destructionVfx = AddIdleEffect(button, "ui/Sparkles");
    button.touchVfx = AddIdleEffect(button, "ui/TouchRing");
    // Writes to the background, the inner box and the price label, so it can only come after
    // AddPrice.
    button.UpdateVisualState();
    return button;
}

// The tag's label is what SetLevel writes to, so a button without a tag must not be given a level.
void AddLevelTag(UpgradeButton& button)
{
    UIImage& tag = AddShape(*button.background, Shape::Pill, Tone::Dark, Place::At(Anchor::top, levelTagSize));
    button.secondaryField = AddLabel(tag, "", Place::Fill(), {.role = TextRole::Small, .finish = TextFinish::Flat});
}

void AddNextWagon(RectTransform& picture)
{
    auto& icon = picture.Object().Add<AddWagonsIconUpdater>();
    // The icon starts with an empty sprite and is handed to the updater on the same object.
    icon.wagonIcon = AddIcon(picture, Sprite(), Place::Inside(Anchor::top, Vec2(84), {0, -6}));
    AddIcon(picture, "plus", Place::At(Anchor::center, Vec2(50), {66, Space::medium}));

    const ProgressBar bar = AddProgressBar(picture, Place::Inside(Anchor::bottom, {190, 40}), Tone::Gold);
    bar.label.format.size = Config<Theme>().smallestText;
    auto& amount = picture.Object().Add<WagonAmountHandler>();
    amount.text = bar.label;
    amount.progressBar = bar.fill;
    // Links the two components on this picture: the amount handler drives the bar and its label,
    // and also knows the icon updater.
    amount.iconUpdater = icon;
}

void AddMergingPair(RectTransform& picture)
{
    auto& icons = picture.Object().Add<MergeWagonsIconUpdater>();
    // The order matters to whoever indexes the list: the left icon is 0, the right one is 1.
    for (const Vec2& side : {Anchor::left, Anchor::right})
        icons.wagonIcons.emplace_back(AddIcon(picture, Sprite(), Place::Inside(side, Vec2(100))));
    AddIcon(picture, "arrow-up", Place::Inside(Anchor::bottom, Vec2(56)));
}

} // namespace

UpgradeBar BuildUpgradeBar(const Hud& hud)
{
    // PlayDestructionVfx fetches its shards from this pool's instance, so the pool has to exist
    // before a button can burst. BuildShardBurst is passed as the way to make a new one.
    AddRectWith<DestructibleObjects2DPool>(hud.upgrades, "DestructibleObjects2DPool", Place::Fill(), BuildShardBurst,
                                           1);
    // The members are references of one type, bound by position. Swapping two entries would still
    // compile, but addWagon would then name another button.
    const UpgradeBar bar{
        AddUpgradeButton(hud.upgrades, 0, "AddWagon", "ADD"),
        AddUpgradeButton(hud.upgrades, 1, "MergeWagons", "MERGE"),
        AddUpgradeButton(hud.upgrades, 2, "IncreaseSpeed", "SPEED"),
        AddUpgradeButton(hud.upgrades, 3, "IncreaseCapacity", "CARGO"),
    };
    // Merging has no level, so its button goes without a tag.
    AddLevelTag(bar.addWagon);
    AddLevelTag(bar.increaseSpeed);
    AddLevelTag(bar.increaseCapacity);
    AddNextWagon(*bar.addWagon.picture);
    AddMergingPair(*bar.mergeWagons.picture);
    AddIcon(*bar.increaseSpeed.picture, "upgrades/speed");
    AddIcon(*bar.increaseCapacity.picture, "upgrades/cargo");
    return bar;
}

} // namespace sawline
