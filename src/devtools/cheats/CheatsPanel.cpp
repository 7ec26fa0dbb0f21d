/*
 * Builds the developers' popup and controls its visibility. BuildCheats creates the frame, puts
 * the panel and the generator on the same object, and hands the generator its parents and its
 * cheats, which become tabs and buttons there. Showing and hiding touch only the canvas, so the
 * object stays active and the panel can still react to the Tab key while it is out of sight.
 */
#include "devtools/cheats/CheatsPanel.h"

#include "core/config/GameConfig.h"
#include "core/input/InputService.h"
#include "devtools/cheats/CheatsConfig.h"
#include "devtools/cheats/CheatsGenerator.h"
#include "devtools/cheats/IntegratedCheats.h"
#include "devtools/cheats/SimpleCheats.h"
#include "devtools/cheats/UnlockFreeLootboxController.h"
#include "engine/platform/Input.h"
#include "items/lootbox/offers/LootboxTimer.h"
#include "persistence/wallet/Inventory.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

void AddCheats(CheatsGenerator& generator, WinPanelController& winPanelController)
{
    const auto& config = Config<CheatsConfig>();
    Inventory& wallet = Inventory::Shared();
    // Sorts each cheat into its list by base class at compile time; one that is not a SimpleCheat
    // has to be an IntegratedCheat.
    const auto add = [&]<class Cheat>(Cheat cheat) {
        if constexpr (std::derived_from<Cheat, SimpleCheat>)
            generator.simpleCheats.push_back(std::make_unique<Cheat>(std::move(cheat)));
        else
            generator.integratedCheats.push_back(std::make_unique<Cheat>(std::move(cheat)));
    };

    // The order of these calls is the order of the buttons within a tab, since the generator walks
    // the list from the front.
    add(AddCurrencyCheat(wallet.coins, config.coins, "coins"));
    add(AddCurrencyCheat(wallet.gems, config.gems, "gems"));
    add(AddCurrencyCheat(wallet.lootboxKeys, config.lootboxKeys, "keys"));
    add(AddCurrencyCheat(wallet.nitroFuel, static_cast<float>(config.nitroFuel), "nitro"));
    add(AddCurrencyCheat(wallet.skipits, config.skipits, "skip-its"));
    add(AddCurrencyCheat(wallet.tnt, config.tnt, "TNT"));
    add(GreatDamageCheat());
    add(WinCheat(winPanelController));
    add(GetFreeLootboxCheat());
    add(InWorldLootCheat());
    add(FeatureUnlockerCheat(UnLockableFeatureType::TNT));
    add(FeatureUnlockerCheat(UnLockableFeatureType::Inventory));
    add(FeatureUnlockerCheat(UnLockableFeatureType::Nitro));

    add(LevelTravelCheat());
    add(ItemCreationCheat());
    add(BlueprintCreationCheat());
    add(AttributesCheat());
}

} // namespace

void CheatsPanel::Show()
{
    canvas->SetEnabled(true);
}

void CheatsPanel::Hide()
{
    canvas->SetEnabled(false);
}

void CheatsPanel::Toggle()
{
    canvas->SetEnabled(!canvas->IsEnabled());
}

void CheatsPanel::OnFirstFrame()
{
    InputService::Instance->OnSwiped.Subscribe(*this, &CheatsPanel::OnSwipe);
}

void CheatsPanel::OnFrame()
{
    if (Input::WasKeyPressed("Tab"))
        Toggle();
}

void CheatsPanel::OnSwipe(SwipeDirection direction, int touchesAmount)
{
    const auto& config = Config<CheatsConfig>();
    // Both must match exactly: with the defaults, a left swipe of two fingers does nothing.
    // Repeating the gesture leaves the panel open.
    if (direction == config.swipeDirection && touchesAmount == config.swipeFingersAmount)
        Show();
}

void BuildCheats(SceneObject& root, WinPanelController& winPanelController)
{
    // Leaving here means that neither the panel nor its key and swipe handling exists.
    if (!Config<GameConfig>().AddCheats)
        return;
    // Used twice, as the height of the tabs and as the top inset of the pages, so the two must
    // change together. Eight tabs at two to a row, for instance, need 4 * 104 = 416 units, which
    // leaves 54 for gaps.
    constexpr float tabsHeight = 470;
    const Frame frame = AddPopup(
        root, "CheatsPanel", {.title = "Cheats", .size = {1020, 1700}, .sortingOrder = SortingOrder::developerTools});
    auto& panel = frame.object.Add<CheatsPanel>();
    panel.canvas = frame.canvas;
    frame.closeButton->OnClick.Subscribe(panel, &CheatsPanel::Hide);

    auto& tabs = AddRectWith<GridLayout>(frame.content, "Tabs", Place::Top(tabsHeight), CheatsGenerator::tabSize,
                                         Vec2(Space::tiny));

    auto& generator = frame.object.Add<CheatsGenerator>();
    generator.tabsParent = tabs.Object();
    generator.pageParent = AddRect(frame.content, "Pages", Place::Fill({.top = tabsHeight})).Object();
    AddCheats(generator, winPanelController);

    // The timers are collected once, so one added to the root later is not in the list.
    const std::vector<LootboxTimer*> timers = root.AllInChildren<LootboxTimer>(Search::All);
    frame.object.Add<UnlockFreeLootboxController>().lootboxTimers.assign(timers.begin(), timers.end());
}

} // namespace sawline
