/*
 * Checks the shop from the loot roll up to the screen. One fixture boots a game, walks into the
 * shop and records each payment, and the tests then set the wallet, run scripts and compare items,
 * currencies and payments. Loot tests call the factory directly on the same running game, while a
 * few tests of pure rules need no session. Opening a lootbox leads through a show to a closing
 * screen, where the player can collect or open again, and many tests follow that path.
 */
#include "core/network/DateTimeService.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/lootbox/LootboxController.h"
#include "items/lootbox/offers/ShopLootboxButton.h"
#include "items/lootbox/show/LootView.h"
#include "items/lootbox/show/LootboxPanelExitController.h"
#include "items/lootbox/show/QuickPurchaseLootboxButton.h"
#include "items/model/ItemConfigCatalog.h"
#include "items/model/ItemController.h"
#include "items/shop/ShopConfig.h"
#include "items/shop/ShopInteractionContoller.h"
#include "items/shop/ShopNavigationController.h"
#include "items/shop/ShopPanel.h"
#include "items/shop/marks/ShopNotification.h"
#include "items/widgets/SimpleHorizontalSizeFitter.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "support/Frames.h"
#include "train/locomotive/Locomotive.h"
#include "ui/kit/Metrics.h"

#include <gmock/gmock.h>

namespace sawline::playtest {
namespace {

using namespace std::chrono_literals;
using enum ItemRarity;
using Lootbox::LootConfig;
using testing::ElementsAre;

// Equal minimum and maximum leave nothing to chance in the total and the number of groups.
LootConfig Blueprints(int total, int groups)
{
    return {.lootType = Lootbox::LootType::Blueprint,
            .blueprintsCountMin = total,
            .blueprintsCountMax = total,
            .blueprintGroupsCountMin = groups,
            .blueprintGroupsCountMax = groups};
}

class Shop : public testing::Test {
protected:
    // Subscribes after the shop is open, so payments holds just what a test itself spends, in
    // order, as the source and the amount.
    explicit Shop(const SessionOptions& options = {}) : session(options)
    {
        Run("enter-level\nwait 1.5\ntap Shop\nwait 0.3");
        ReportedCounter::OnCurrencySpent.SubscribeForever([this](const CurrencyReport& report) {
            payments.push_back(fmt::format("{} {}", report.source, report.amount));
        });
    }

    void Run(const std::string& script) { RunScript(session, script); }
    // Needs an opening that is already running, and ends where OpenAgain and Collect can be
    // tapped.
    void SkipToClosingScreen() { Run("wait 0.1\ntap Continue\ntap Continue\nwait 1.2"); }
    static const ItemList& Items() { return ItemController::Instance->Items(); }

    static bool IsHudMarked()
    {
        return ShopNotificationController::Instance->shopButtonNotification.notificationMark->IsActiveSelf();
    }

    // Looks at the vertical extent alone. The block must lie wholly inside the scroll view, though
    // it may touch the edges, so a block taller than the view can't pass.
    static bool IsInView(ShopBlockType type)
    {
        const ShopNavigationController& navigation = *ShopNavigationController::Instance;
        const Rect view = navigation.scrollRect->GetRect().ScreenBounds();
        const Rect block = navigation.shopBlocksLibrary.at(type).Content->ScreenBounds();
        return block.min.y >= view.min.y && block.max.y <= view.max.y;
    }

    static size_t CardsShown() { return LootboxController::Instance->Object().AllInChildren<LootView>().size(); }

    // Moves the clock in one jump without playing the time in between, then runs a frame on the
    // new time.
    void LetServerTimePass(Ticks time)
    {
        DateTimeService::Instance->SetDateTimeNow(DateTimeService::Instance->DateTimeNow() + time);
        session.Frame();
    }

    // Declared first because members are built in this order: the wallet and the boxes below are
    // looked up once the game has booted. It is also destroyed last.
    Session session;
    Inventory& wallet = Inventory::Shared();
    const LootboxesConfig& boxes = Config<LootboxesConfig>();
    std::vector<std::string> payments;
};

// Gives the loot tests a suite name of their own on the shop's fixture.
class Loot : public Shop {};

TEST(LootRoll, ChancesAreCumulativeAndTheTopLineTakesTheRest)
{
    // The lines are out of order, and two pairs share a threshold. A line wins the rolls above the
    // threshold below it and up to its own: 0 to 50 is Common, 51 to 80 Rare. In a tie the line
    // listed first wins, so Uncommon and Legendary never come up. Rolls of 96 to 100 lie above
    // every threshold and fall to Epic.
    const LootboxConfig box{.LootConfigs = {{.itemRarity = Epic, .itemDropChance = 95},
                                            {.itemRarity = Common, .itemDropChance = 50},
                                            {.itemRarity = Rare, .itemDropChance = 80},
                                            {.itemRarity = Uncommon, .itemDropChance = 80},
                                            {.itemRarity = Legendary, .itemDropChance = 95},
                                            Blueprints(1, 1)}};
    const std::pair<int, ItemRarity> cases[] = {{0, Common}, {50, Common}, {51, Rare}, {80, Rare},
                                                {81, Epic},  {95, Epic},   {100, Epic}};
    for (const auto& [roll, rarity] : cases)
        EXPECT_EQ(LootFactory::RarityOf(box.ItemLoot(), roll), rarity) << roll;
}

TEST_F(Loot, RaritiesFollowTheThresholdsOverManyReseededOpenings)
{
    constexpr int openings = 1000;
    SingleItemLootFactory factory;
    std::map<ItemRarity, int> counts;
    for (int i = 0; i < openings; ++i) {
        ++counts[factory.CreateLoot(boxes.big).front().Item->ItemRarity()];
        session.Frame();
    }

    // Rolls run from 0 to 100, which is 101 values. Starting at -1 counts the 0 in, so a first
    // threshold of 50 would have a share of 51 / 101. The lines must come in rising order for
    // these differences to hold.
    int below = -1;
    for (const LootConfig& line : boxes.big.ItemLoot()) {
        const double share = (line.itemDropChance - std::exchange(below, line.itemDropChance)) / 101.0;
        // Allows 3.5 standard deviations of a binomial count, so that ordinary luck does not fail
        // the test.
        EXPECT_NEAR(counts[line.itemRarity], share * openings, 3.5 * std::sqrt(openings * share * (1 - share)));
    }
}

TEST_F(Loot, SmallBoxesGiveTheirSeriesUpToItsFirstGapAndSplitTheBlueprints)
{
    // The last number of each entry is its place in the series. Place 2 is missing, so the series
    // ends after the Cat and the Saw at 3 is not reached.
    LootboxConfig box{.specialItemConfig = {{{ItemNames::Hammer, Epic, ItemType::Tool, 0},
                                             {ItemNames::Cat, Rare, ItemType::Pet, 1},
                                             {ItemNames::Saw, Legendary, ItemType::Saw, 3}}},
                      .LootConfigs = {{.itemType = ItemType::Hat, .itemDropChance = 100}, Blueprints(7, 3)}};
    SingleItemLootFactory factory;

    // The tutorial box draws from the ordinary line, and must not use up a place: the small box
    // afterwards still begins with the Epic hammer at 0.
    box.lootboxType = LootboxType::Tutorial;
    box.isTutorialItemChest = true;
    EXPECT_EQ(factory.CreateLoot(box).front().Item->ItemType(), ItemType::Hat);

    box.lootboxType = LootboxType::Small;
    const int toolsBefore = BlueprintsStorage::Instance->GetBlueprintCount(ItemType::Tool);
    const std::vector<LootViewConfig> loot = factory.CreateLoot(box);
    EXPECT_EQ(loot[0].Item->ItemRarity(), Epic);
    EXPECT_EQ(loot[1].itemType, ItemType::Tool);
    // Seven in three groups is 3 + 2 + 2. The first group has the item's type, and later groups
    // that draw the same type are added to it, which gives 3, 5 or 7.
    EXPECT_THAT(loot[1].lootAmount, testing::AnyOf(3, 5, 7));
    // The blueprints are credited when the loot is created, without any show being played.
    EXPECT_EQ(BlueprintsStorage::Instance->GetBlueprintCount(ItemType::Tool), toolsBefore + loot[1].lootAmount);
    int blueprints = 0;
    for (const LootViewConfig& entry : std::span(loot).subspan(1))
        blueprints += entry.lootAmount;
    EXPECT_EQ(blueprints, 7);

    // The second opening gives the Cat at place 1. From the gap on, the ordinary line supplies
    // Common items.
    for (const ItemRarity rarity : {Rare, Common, Common})
        EXPECT_EQ(factory.CreateLoot(box).front().Item->ItemRarity(), rarity);
}

TEST_F(Shop, FourKeysGiveThreeEqualItemsAndThenGemsPay)
{
    // Enough for five openings: four by key, and the last by gems.
    wallet.lootboxKeys.SetValue(4);
    wallet.gems.SetValue(boxes.small.lootboxPrice);
    EXPECT_TRUE(IsHudMarked());

    Run("tap SmallLootbox\nexpect \"Common Item\" 3");
    // A single Continue here, as the script above has already waited for the item to appear.
    Run("wait 0.5\ntap Continue\nwait 1.2");
    for (int i = 0; i < 4; ++i) {
        Run("tap OpenAgain");
        SkipToClosingScreen();
    }
    // With nothing left to pay with, another tap on OpenAgain must give neither a sixth item nor a
    // sixth payment.
    Run("check keys == 0\ncheck gems == 0\ntap OpenAgain\nwait 0.5\ntap Collect\ntap Close\ncheck paused == false");

    ASSERT_EQ(Items().size(), 5);
    // Counts the items that share the first one's ID: three of the five, which is one set for
    // merging.
    EXPECT_EQ(std::ranges::count(Items(), Items().front()->ItemID(), &Item::ItemID), 3);
    const std::string again = "Small_lootbox_exit_screen_purchase ";
    // The source tells an opening from the shop apart from one on the closing screen. Keys are
    // used up before the gems are touched.
    EXPECT_THAT(payments, ElementsAre("Small_lootbox_purchase 1", again + "1", again + "1", again + "1",
                                      again + ToText(boxes.small.lootboxPrice)));
    EXPECT_FALSE(IsHudMarked());
}

TEST_F(Shop, TheBigBoxOpensAgainUntilTheGemsRunShortAndThenTheButtonOnlyShakes)
{
    wallet.gems.SetValue(2 * boxes.big.lootboxPrice);
    Run("tap BigLootbox");
    SkipToClosingScreen();
    Run("tap OpenAgain");
    SkipToClosingScreen();

    const QuickPurchaseLootboxButton& again =
        *LootboxController::Instance->Object().AllInChildren<QuickPurchaseLootboxButton>().front();
    // The angle is read 0.05 seconds after the tap, in the middle of the shake; a longer wait
    // could find the button at rest again.
    Run("check gems == 0\ntap OpenAgain\nwait 0.05");
    EXPECT_NE(again.GetTransform().LocalEulerAngles().z, 0);
    // Collect leads back to the shop, which keeps the game paused.
    Run("wait 1\ncheck gems == 0\ncheck items == 2\ntap Collect\ncheck paused == true");
    const std::string price = ToText(boxes.big.lootboxPrice);
    EXPECT_THAT(payments, ElementsAre("Big_lootbox_purchase " + price, "Big_lootbox_exit_screen_purchase " + price));
}

TEST_F(Shop, TooFewGemsChargeNothingAndLeadToTheGems)
{
    // The key must not pay for the big box, and is still there at the end. The gems are one short.
    wallet.lootboxKeys.SetValue(1);
    wallet.gems.SetValue(boxes.big.lootboxPrice - 1);
    Run("tap BigLootbox\nwait 1");
    EXPECT_TRUE(IsInView(ShopBlockType::Gems));

    wallet.gems.SetValue(Config<ShopConfig>().tntProducts[0].Cost - 1);
    payments.clear();
    // The first refusal has scrolled to the gems, so the shop must be moved away before the second
    // can show that it leads there too.
    ShopNavigationController::Instance->Navigate(ShopBlockType::TNT);
    Run("wait 1\ntap shop_tnt_small\nwait 1\ncheck tnt == 0\ncheck keys == 1");
    EXPECT_TRUE(IsInView(ShopBlockType::Gems));
    EXPECT_THAT(payments, ElementsAre());
    EXPECT_THAT(Items(), ElementsAre());
}

// A shop whose designer sells each currency for gems, in each of the blocks.
class ShopOfEveryCurrency : public Shop {
protected:
    // Replaces each block's list with a single product. The name given here is also the control
    // that gets tapped and the source in the payments.
    ShopOfEveryCurrency()
        : Shop({.settings = {
                    Products("lootboxes", "shop_keys", 30, "Key", 3), Products("gems", "shop_gems", 10, "Gem", 12),
                    Products("skipIts", "shop_coins", 25, "Gold", 5000),
                    Products("nitro", "shop_fuel", 15, "Nitro", 20), Products("tnt", "shop_bundle", 15, "TNT", 3)}})
    {
    }

    // Builds one settings line that overrides a member of ShopConfig. It is static because it runs
    // while the arguments for the base class are made, before this object exists. Doubled braces
    // are how fmt writes a single one.
    static std::string Products(std::string_view block, std::string_view name, int cost, std::string_view type,
                                int quantity)
    {
        return fmt::format(R"(ShopConfig.{}Products=[{{"Cost": {}, "AnalyticsObtainingPlacementName": "{}",
                              "Content": [{{"Type": "{}", "Quantity": {}}}]}}])",
                           block, cost, name, type, quantity);
    }
};

TEST_F(ShopOfEveryCurrency, EachProductTakesItsGemsAndGivesItsCurrency)
{
    using enum ShopBlockType;
    // The gems go 100 - 30 = 70, then 70 - 10 + 12 = 72, then 47, 32 and 17. The check for 72
    // holds only if the products are bought in this order.
    wallet.gems.SetValue(100);
    const std::tuple<ShopBlockType, const char*, const char*> purchases[] = {
        {Lootboxes, "shop_keys", "keys == 3"},    {Gems, "shop_gems", "gems == 72"},
        {SkipIts, "shop_coins", "coins == 5000"}, {Nitro, "shop_fuel", "fuel == 20"},
        {TNT, "shop_bundle", "tnt == 3"},
    };
    for (const auto& [block, product, check] : purchases) {
        if (block == Lootboxes)
            Run("drag 270 100 270 400 0.3"); // its products are below the chests
        else
            ShopNavigationController::Instance->Navigate(block);
        Run(fmt::format("wait 1\ntap {}\nwait 0.5\ntap OK\nwait 0.3\ncheck {}", product, check));
    }
    // Looks once more at what was bought early, so that a later purchase can't have taken it away.
    Run("check gems == 17\ncheck keys == 3\ncheck coins == 5000");
    EXPECT_THAT(payments,
                ElementsAre("shop_keys 30", "shop_gems 10", "shop_coins 25", "shop_fuel 15", "shop_bundle 15"));
}

// Gems buy any currency, but money buys nothing: a product has no price but its gems, and skip-its are no loot.
TEST(ShopConfig, TakesEveryCurrencyForGemsButNothingForMoney)
{
    // Starts from the game's own configuration and swaps one list, so a refusal can be put down to
    // that list.
    const auto load = [](std::string_view member, std::string_view value) {
        JsonValue json = Assets::ReadJsonFile(ShopConfig::file);
        json[std::string(member)] = JsonValue::Parse(value);
        return JsonReader(json, ShopConfig::file).Read<ShopConfig>();
    };
    constexpr std::string_view gems = R"([{"Cost": 10, "Content": [{"Type": "Gem", "Quantity": 12}]}])";
    EXPECT_EQ(load("gemsProducts", gems).ProductsOf(ShopBlockType::Gems).front().Content.front().Quantity, 12);

    // Refused are a product without a cost in gems, skip-its and blueprints as contents, and a
    // block with no products at all.
    const std::pair<std::string_view, std::string_view> refused[] = {
        {"gemsProducts", R"([{"Cost": 0, "Price": "0.99 USD", "Content": [{"Type": "Gem", "Quantity": 100}]}])"},
        {"skipItsProducts", R"([{"Cost": 10, "Content": [{"Type": "SkipIt", "Quantity": 1}]}])"},
        {"lootboxesProducts", R"([{"Cost": 10, "Content": [{"Type": "Blueprint", "Quantity": 5}]}])"},
        {"nitroProducts", "[]"},
    };
    for (const auto& [member, value] : refused)
        EXPECT_THROW(load(member, value), DataError) << member << " " << value;
}

// The last child is the last in the list, active or not. A hidden third child therefore leaves the
// second with its spacing, 180 instead of 170, while a hidden first child adds neither width nor
// spacing, which gives 60.
TEST(SimpleHorizontalSizeFitter, SpansItsActiveChildrenWithSpacingAfterAllButTheLastChild)
{
    struct Case {
        std::vector<bool> active;
        float width;
    };
    for (const auto& [active, width] :
         {Case{{true, true}, 5 + 100 + 10 + 50 + 5}, Case{{true, true, false}, 5 + 100 + 10 + 50 + 10 + 5},
          Case{{false, true}, 5 + 50 + 5}}) {
        auto& fitter = Scenes::Root().AddChild<RectTransform>("Row").Add<SimpleHorizontalSizeFitter>();
        fitter.spacing = 10;
        fitter.paddingLeft = fitter.paddingRight = 5;
        for (size_t child = 0; child < active.size(); ++child) {
            SceneObject& cell = fitter.Object().AddChild<RectTransform>("Cell");
            RectTransform::Of(cell).SetWidth(child == 0 ? 100 : child == 1 ? 50 : 30);
            cell.SetActive(active[child]);
        }
        fitter.AdjustSize();
        // The width is read after two frames, so it must also outlast the updates that follow
        // AdjustSize.
        test::RunFrames(2);
        EXPECT_EQ(RectTransform::Of(fitter.Object()).Size().x, width);
    }
}

TEST_F(Shop, TheGemPriceToOpenAgainHugsItsIconAndNumber)
{
    // Pays for one opening and leaves no gems. The closing screen must show the gem price even
    // though the player can't afford it.
    wallet.gems.SetValue(boxes.small.lootboxPrice);
    Run("tap SmallLootbox\nwait 0.5");
    SkipToClosingScreen();

    const LootboxPanelExitController& exits = *Scenes::FindFirst<LootboxPanelExitController>();
    ASSERT_TRUE(exits.gemPriceContent->IsActiveInHierarchy());
    const RectTransform& row = RectTransform::Of(*exits.gemPriceContent);
    const float icon = RectTransform::Of(row.Object().Child(0)).Size().x;
    const float price = RectTransform::Of(row.Object().Child(1)).Size().x;
    // Exact equality: the row has no padding, just the one gap between icon and number.
    EXPECT_EQ(row.Size().x, icon + Space::tiny + price);
    EXPECT_LT(row.Size().x, RectTransform::Of(exits.quickPurchaseLootboxButton->Object()).Size().x / 2);
}

TEST_F(Shop, AnOpeningThatIsRefusedCostsNothing)
{
    wallet.gems.SetValue(5000);
    Run("tap BigLootbox");
    // Calls the handlers directly while the big box is being shown, as no finger could reach the
    // buttons then. The gems left over would pay for more, so it is the running show that must
    // refuse.
    for (const ShopLootboxButton* button : ShopPanel::Instance->Object().AllInChildren<ShopLootboxButton>())
        button->HandleLootboxClick();
    EXPECT_EQ(wallet.gems.Value(), 5000 - boxes.big.lootboxPrice);
    EXPECT_EQ(Items().size(), 1);
}

TEST_F(Shop, TenItemsComeOutOneByOneOrAllAtATap)
{
    wallet.gems.SetValue(2 * boxes.tenfold.lootboxPrice);
    Run("tap Bigx10Lootbox");
    // Waits for each count in turn, so two cards that came at once would skip a number and fail.
    // The first may take 2 seconds, the others 0.55 each.
    for (size_t count = 1; count <= 10; ++count)
        ASSERT_TRUE(session.WaitUntil([&] { return CardsShown() == count; }, count == 1 ? 2 : 0.55)) << count;
    Run("expect Collect 3\ntap Collect");
    EXPECT_EQ(CardsShown(), 0);

    // Blueprints come as cards too, hence more than ten. One tap brings out all that are left, and
    // three seconds later there must be no more of them.
    Run("tap Bigx10Lootbox\nexpect \"Tap to continue\" 2\nwait 1\ntap Continue");
    const size_t cards = CardsShown();
    EXPECT_GT(cards, 10);
    Run("expect Collect 0.5\nwait 3");
    EXPECT_EQ(CardsShown(), cards);
    Run("tap Collect\ncheck gems == 0\ncheck items == 20");
}

TEST_F(Shop, EachCardPicturesItsItemAtItsOwnRarity)
{
    wallet.gems.SetValue(boxes.tenfold.lootboxPrice);
    Run("tap Bigx10Lootbox\nexpect Collect 8");
    std::set<ItemRarity> rarities;
    for (const LootView* card : LootboxController::Instance->Object().AllInChildren<LootView>()) {
        if (card->IsBlueprint())
            continue;
        const auto& kinds = Config<ItemConfigCatalog>().ItemStaticDatas;
        // A card holds a name and a rarity but not its kind, so the kind is found by the name it
        // has at that rarity.
        const auto kind = std::ranges::find(kinds, card->ItemName, [&](const ItemConfig& config) -> const std::string& {
            return config.ItemName(card->ItemRarity);
        });
        ASSERT_NE(kind, kinds.end()) << card->ItemName;
        EXPECT_EQ(card->itemTile.itemIcon->sprite, kind->itemIcons.at(static_cast<size_t>(card->ItemRarity)))
            << card->ItemName;
        rarities.insert(card->ItemRarity);
    }
    EXPECT_GT(rarities.size(), 1u) << "so that the cards differ by more than their frames";
}

TEST_F(Shop, AFreeClaimComesAfterTheCooldownAndStartsItAgain)
{
    // The counters show whole minutes rounded down, so a cooldown of four hours reads 03:59 just
    // after it starts, and one of two days reads 1d. 23h. 59min.
    Run("expect \"Free in: 03:59\"\nexpect \"Free in: 1d. 23h. 59min.\"");
    // Stops a minute short, where the mark must still be off. The last minute is then played out
    // with the shop closed.
    LetServerTimePass(4h - 1min);
    EXPECT_FALSE(IsHudMarked());
    Run("tap Close\nwait 60");
    EXPECT_TRUE(IsHudMarked());

    // The key is there to prove that the free claim goes first: it must still be in the wallet
    // afterwards.
    wallet.lootboxKeys.SetValue(1);
    Run("tap Shop\nwait 0.3\ntap FREE");
    SkipToClosingScreen();
    Run("tap Collect\nexpect \"Free in: 03:59\"\ncheck keys == 1\ncheck items == 1");
}

TEST_F(Shop, ALockedShopLeavesOnlyTheSmallBox)
{
    wallet.lootboxKeys.SetValue(1);
    ShopInteractionContoller::Instance->UpdateShopInteractivity(false);
    // TryTap reports whether the control could be tapped, so a locked button shows as false.
    for (const char* control : {"Close", "BigLootbox", "Bigx10Lootbox"})
        EXPECT_FALSE(TryTap(session, control)) << control;
    // A drag like this scrolls an open shop. Here the small box must still be within reach after
    // it.
    Run("drag 270 100 270 700 0.3\ntap SmallLootbox\ncheck items == 1");
}

TEST_F(Shop, TheWorldGoesAwayOnlyBehindAShopThatStaysOpen)
{
    // The locomotive stands for the whole world.
    const auto isTrainThere = [] { return Locomotive::Instance->Object().IsActiveInHierarchy(); };
    // The shop was open only briefly, so a hiding that was put off must not still happen in the
    // two seconds after it closed.
    Run("check paused == true\ntap Close\nwait 2");
    EXPECT_TRUE(isTrainThere());
    Run("tap Shop\nwait 2");
    EXPECT_FALSE(isTrainThere());
    // The world must be back within 0.3 seconds of closing.
    Run("tap Close\nwait 0.3\nexpect Meadow");
    EXPECT_TRUE(isTrainThere());
}

TEST_F(Shop, TheBotFindsItsWayOutOfEveryShow)
{
    wallet.gems.SetValue(5000);
    // Autoplay takes over right after the box is tapped and must get through the show and out of
    // the shop, which the end of the pause proves. The shop is then opened again for the next
    // round.
    for (const std::string box : {"SmallLootbox", "Bigx10Lootbox"})
        Run("tap " + box + "\nautoplay 5.5\ncheck paused == false\ntap Shop\nwait 0.3");
    // The bot must also find its way out of whatever state the monkey leaves behind.
    Run("monkey 60\nautoplay 20\ncheck paused == false");
}

class ShopOnScreen : public Shop, public testing::WithParamInterface<int> {
protected:
    // Only the width varies; it is passed on before the session boots, so the layout is built for
    // it from the start.
    ShopOnScreen() : Shop({.size = {GetParam(), 840}}) {}
};

TEST_P(ShopOnScreen, OpensAtTheChestsAndScrollsEveryBlockFullyIntoView)
{
    using enum ShopBlockType;
    EXPECT_TRUE(IsInView(Lootboxes));
    for (const ShopBlockType type : {Gems, TNT, Lootboxes, SkipIts, Nitro}) {
        ShopNavigationController::Instance->Navigate(type);
        // A scroll has 0.9 seconds to arrive before the view is measured.
        session.Wait(0.9);
        EXPECT_TRUE(IsInView(type)) << ToText(type);
    }
    // The shop was left at the last block, and must open at the chests again instead of where it
    // stood.
    Run("tap Close\nwait 0.3\ntap Shop\nwait 0.3");
    EXPECT_TRUE(IsInView(Lootboxes));
}

// With a height of 840 these are a narrow screen of 3:7 and a wide one of 3:4.
INSTANTIATE_TEST_SUITE_P(Widths, ShopOnScreen, testing::Values(360, 630));

} // namespace
} // namespace sawline::playtest
