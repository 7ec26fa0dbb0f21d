/*
 * Drives a running level much as a player would and checks what its screens show: wallets,
 * banners, padlocks, the win panel, the map and the ad countdown. Tests on the LevelScreens
 * fixture start inside an entered level, change the shared wallet or tap through script lines, let
 * session time pass, then read the scene's own components. The waits are measured against
 * animation lengths, so a changed duration shows up as a wrong text, scale or colour. The two map
 * tests at the end do without the fixture: one calls the route planner directly, the other must
 * override settings before its session exists.
 */
#include "core/input/InputService.h"
#include "core/scenes/PauseManager.h"
#include "core/scenes/SceneLoader.h"
#include "engine/assets/Assets.h"
#include "engine/math/Format.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "playtest/State.h"
#include "progression/features/FeaturesUnlocker.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"
#include "train/upgrades/UpgradesController.h"
#include "ui/hud/AdWarning.h"
#include "ui/hud/GoldenRushPanel.h"
#include "ui/hud/SaveIndicator.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/map/Map.h"
#include "ui/map/MapConfig.h"
#include "ui/upgrades/WagonIcons.h"
#include "ui/win/LevelRewardView.h"
#include "ui/win/WinPanelAnimator.h"
#include "ui/win/WinPanelController.h"
#include "world/collectables/CollectableResourcesConfig.h"

#include <gmock/gmock.h>

namespace sawline::playtest {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

class LevelScreens : public testing::Test {
protected:
    // The session member is already built when this body runs, so every test on the fixture begins
    // with 1.5 seconds played in the level.
    LevelScreens() { Run("enter-level\nwait 1.5"); }

    void Run(const std::string& script) { RunScript(session, script); }

    // Dereferences the result unchecked, so a T must be within reach of the default search; the
    // inactive banner below is looked up with Search::All instead.
    template<class T>
    static T& The()
    {
        return *Scenes::FindFirst<T>();
    }

    Session session;
    Inventory& wallet = Inventory::Shared();
};

TEST_F(LevelScreens, AWalletRollsToItsLatestValueAndRestsThere)
{
    const auto& coins = The<WalletAnimationHandler>();
    const auto shown = [&] { return std::stod(coins.moneyValueField->text); };

    // After 0.4 seconds the text is halfway to 400, about 200. The second change arrives in
    // mid-roll, and 0.45 seconds later the text must read exactly 900, with nothing left of the
    // first target.
    wallet.coins.SetValue(400);
    session.Wait(0.4);
    EXPECT_NEAR(shown(), 200, 20);
    wallet.coins.SetValue(900);
    session.Wait(0.45);
    EXPECT_EQ(shown(), 900);
    EXPECT_EQ(coins.coinIconTransform->LocalScale(), Vec3(1));

    wallet.coins.SetValue(0);
    session.Frame();
    EXPECT_EQ(shown(), 900);
}

TEST_F(LevelScreens, EveryCurrencyHasAWalletOnTheHudThatRollsAndFlashes)
{
    FeaturesUnlocker::UnLock(UnLockableFeatureType::TNT);
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
    session.Wait(1);
    const std::vector<WalletAnimationHandler*> wallets =
        Scenes::Root().GetDescendant("Hud").AllInChildren<WalletAnimationHandler>();
    const std::tuple<CurrencyType, IDoubleCounter*, std::function<void()>, std::string> cases[] = {
        {CurrencyType::Coins, &wallet.coins, [&] { wallet.coins.SetValue(800); }, "800"},
        {CurrencyType::SkipIts, &wallet.skipits, [&] { wallet.skipits.SetValue(800); }, "800"},
        {CurrencyType::Gems, &wallet.gems, [&] { wallet.gems.SetValue(800); }, "800"},
        {CurrencyType::Keys, &wallet.lootboxKeys, [&] { wallet.lootboxKeys.SetValue(800); }, "800"},
        {CurrencyType::Nitro, &wallet.nitroFuel, [&] { wallet.nitroFuel.SetValue(800); }, "800.0L"},
        {CurrencyType::TNT, &wallet.tnt, [&] { wallet.tnt.SetValue(800); }, "800"},
    };
    for (const auto& [currency, counter, change, shown] : cases) {
        const auto found = std::ranges::find(wallets, currency, &WalletAnimationHandler::Currency);
        ASSERT_NE(found, wallets.end()) << static_cast<int>(currency);
        const Text& amount = *(*found)->moneyValueField;
        change();
        // At 0.4 seconds the roll must still be short of its end and at 0.9 seconds it must be
        // over, which pins its length between the two.
        session.Wait(0.4);
        EXPECT_NE(amount.text, shown) << static_cast<int>(currency) << " rolls";
        session.Wait(0.5);
        EXPECT_EQ(amount.text, shown);

        const Color color = amount.color;
        counter->InvokeValueInsufficient();
        session.Wait(0.2);
        EXPECT_NE(amount.color, color) << static_cast<int>(currency) << " flashes";
        session.Wait(1);
        EXPECT_EQ(amount.color, color);
    }
}

TEST_F(LevelScreens, AButtonWithNothingToSpendFlashesItsWallet)
{
    FeaturesUnlocker::UnLock(UnLockableFeatureType::TNT);
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
    int flashes = 0;
    for (IDoubleCounter* counter : std::initializer_list<IDoubleCounter*>{&wallet.tnt, &wallet.nitroFuel})
        counter->OnValueInsufficient.SubscribeForever([&] { ++flashes; });
    Run("wait 1\ntap TNT\ntap Nitro");
    EXPECT_EQ(flashes, 2);
}

TEST_F(LevelScreens, BurningFuelShowsEachFallAtOnceWithoutSwelling)
{
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
    wallet.nitroFuel.SetValue(20);
    Run("wait 1.5\ntap Nitro\nwait 0.2");
    const std::vector<WalletAnimationHandler*> wallets = Scenes::Root().AllInChildren<WalletAnimationHandler>();
    const WalletAnimationHandler& fuel =
        **std::ranges::find(wallets, CurrencyType::Nitro, &WalletAnimationHandler::Currency);
    for (int frame = 0; frame < 60; ++frame) {
        session.Frame();
        ASSERT_LT(wallet.nitroFuel.Value(), 20) << "it burns";
        // No roll is allowed here: in each of the 60 frames the text equals the current value to
        // one decimal, so 19.4 reads 19.4L, and the scale stays at 1.
        EXPECT_EQ(fuel.moneyValueField->text, ToFixed(wallet.nitroFuel.Value(), 1) + "L") << frame;
        EXPECT_EQ(fuel.moneyValueField->GetTransform().LocalScale(), Vec3(1)) << frame;
    }
}

TEST_F(LevelScreens, TheGoldenRushBannerWaitsHiddenAboveTheTopAndSlidesIntoSight)
{
    GoldenRushPanel* const found = Scenes::FindFirst<GoldenRushPanel>(Search::All);
    ASSERT_TRUE(found);
    GoldenRushPanel& banner = *found;
    EXPECT_FALSE(banner.Object().IsActiveInHierarchy());
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    const auto bounds = [&] { return RectTransform::Of(banner.Object()).ScreenBounds(); };
    // Screen y grows upwards, so a lower edge at or above the screen's top edge means that no part
    // is in sight.
    EXPECT_GE(bounds().min.y, screen.max.y);

    banner.Object().SetActive(true);
    banner.Appear();
    session.Wait(1.1);
    // A rectangle equals its intersection with the screen exactly when it lies wholly inside it.
    EXPECT_EQ(screen.Intersection(bounds()), bounds());
    EXPECT_TRUE(Camera::Main()->Object().FindInChildren<ParticleSystem>()) << "confetti";
    session.Wait(4);
    EXPECT_FALSE(Camera::Main()->Object().FindInChildren<ParticleSystem>()) << "gone when done";
}

TEST_F(LevelScreens, TheSaveSignWaitsForASave)
{
    const SaveIndicator& sign = *SaveIndicator::Instance;
    EXPECT_FALSE(sign.IsShowing()) << "nothing has been saved since the start";
    Run("background\nforeground\nwait 0.1");
    EXPECT_TRUE(sign.IsShowing());
    session.Wait(3);
    EXPECT_FALSE(sign.IsShowing());
}

TEST_F(LevelScreens, PurchasesAreCountedTowardsTheNextWagonLevel)
{
    auto& amount = The<WagonAmountHandler>();
    // Columns are purchases so far, lowest wagon level, text and pictured level. The rows fit
    // steps of 32 purchases up to 160, then one of 33 up to 193: 40 is 8 into the second step, 165
    // is 5 into the sixth and 194 is 1 into the seventh. At 32 and 160 the lowest level still lags
    // by one, and the picture follows the purchases.
    const std::tuple<int, int, std::string, int> cases[] = {
        {40, 2, "8/32", 2}, {32, 1, "0/32", 2}, {160, 5, "0/33", 6}, {165, 6, "5/33", 6}, {194, 7, "1/32", 7}};
    for (const auto& [added, lowestLevel, text, pictured] : cases) {
        amount.UpdateVisual(added, lowestLevel);
        EXPECT_EQ(amount.text->text, text);
        EXPECT_EQ(amount.iconUpdater->wagonIcon->sprite, PreviewOutlineImage(pictured)) << text;
    }
}

TEST_F(LevelScreens, ThePadlockGivesWayWhenItsFeatureOpens)
{
    EXPECT_TRUE(IsTextVisible("OPEN ON"));
    EXPECT_FALSE(TryTap(session, "Nitro"));
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
    session.Wait(1);
    EXPECT_FALSE(IsTextVisible("OPEN ON"));
    EXPECT_TRUE(TryTap(session, "Nitro"));
}

TEST_F(LevelScreens, AWinPaysOnceAndOnlyForOpenFeatures)
{
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);
    // The second call must change nothing: one level forward, from 1 to 2, and one key. Nitro
    // stays at 0 because its feature is still closed.
    The<WinPanelController>().ShowWinPanel();
    The<WinPanelController>().ShowWinPanel();
    session.Wait(3);

    EXPECT_EQ(LevelTracker::ActiveLevel(), 2);
    EXPECT_EQ(wallet.lootboxKeys.Value(), 1);
    EXPECT_EQ(wallet.nitroFuel.Value(), 0);
    EXPECT_TRUE(IsTextVisible(fmt::format("x{}", wallet.gems.Value())));
    EXPECT_EQ(Scenes::Root().AllInChildren<LevelRewardView>().size(), 3u);

    // Every pop-in overshoots, and each rests at full size once it is over.
    const auto& animator = The<WinPanelAnimator>();
    std::vector<Ref<Transform>> popped = {animator.levelCompleteGroup->GetTransform(), animator.rewardTextTransform,
                                          animator.claimButtonGroup->GetTransform()};
    for (const LevelRewardView* view : Scenes::Root().AllInChildren<LevelRewardView>())
        popped.emplace_back(view->GetTransform());
    for (const Ref<Transform>& transform : popped)
        EXPECT_EQ(transform->LocalScale(), Vec3(1)) << transform->Object().name;

    // They are on the disk already, all of one kind.
    wallet.OnInitialize();
    // The member pointer serves as the predicate, so a blueprint counts when its amount is not
    // zero.
    EXPECT_EQ(std::ranges::count_if(wallet.blueprints.blueprints, &Blueprint::amount), 1);
}

TEST_F(LevelScreens, TheLastIslandLeadsToTheFirstWithNothingLeftLocked)
{
    LevelTracker::SetActiveLevel(15);
    SceneLoader::Instance->LoadScene(15);
    // Settings are left open and input is switched off before the win, so that a pause or an input
    // lock carried over from level 15 would show in level 16.
    Run("expect \"LV.15 Swamp\" 5\ntap Settings");
    InputService::Instance->DisableInput();
    The<WinPanelController>().ShowWinPanel();
    Run("wait 3\nexpect Swamp\ntap Next\nwait 2.8");
    EXPECT_FALSE(SceneLoader::Instance->IsChangingScene());

    Run("expect \"LV.16 Meadow\" 2\ncheck paused == false");
    EXPECT_FALSE(InputService::Instance->IsInputDisabled());
}

TEST_F(LevelScreens, TheMapStaysOpenWhenReopenedWhileItCloses)
{
    Run("tap Map\nwait 0.5");
    The<Map>().Close();
    // One frame lets the closing begin without finishing. If it still ran to its end after the
    // reopening, the map would be hidden and the pause lifted within the second that follows.
    session.Frame();
    The<Map>().OpenWithCloseButton();
    Run("wait 1\nexpect Desert\ncheck paused == true\ntap Close\nwait 0.5\ncheck paused == false");
    EXPECT_FALSE(The<Map>().IsOpened());
}

TEST_F(LevelScreens, TheAdCountdownWaitsWhilePausedAndEndsInOneAction)
{
    bool isPaused = false;
    std::string outcomes;
    // The predicates say whether the count is paused and, second, a condition that stays false
    // here. Both outcomes append to one string, so a repeated or additional one shows up in the
    // comparison.
    const auto display = [&] {
        AdWarning::Instance->Display(
            3, [&] { return isPaused; }, [] { return false; }, [&] { outcomes += "broken "; },
            [&] { outcomes += "completed "; });
    };

    display();
    Run("wait 1.5\nexpect \"AD WILL START IN   2\"");
    EXPECT_FALSE(TryTap(session, "Settings"));
    isPaused = true;
    // Five paused seconds outlast the whole countdown without an outcome; 1.6 more after the pause
    // cover the 1.5 that were left.
    session.Wait(5);
    EXPECT_EQ(outcomes, "");
    isPaused = false;
    session.Wait(1.6);
    EXPECT_EQ(outcomes, "completed ");

    display();
    // The scene is loaded again during the second countdown, which has to survive that and
    // complete exactly once.
    SceneLoader::Instance->LoadScene(1);
    session.Wait(4);
    EXPECT_EQ(outcomes, "completed completed ");
}

TEST_F(LevelScreens, TheChatOpensOnlyOnlineAndRestsAMinuteAfterAFailure)
{
    struct CountedLinks : LinkOpener {
        int count = 0;
        void Open(const std::string& /*url*/) override { ++count; }
    };
    const auto& links = Platform::Replace<CountedLinks>();

    // The offline tap starts a rest of a minute. The tap at 55 seconds is refused and the one at
    // 61 works, so a refused tap must not start the rest again: the last tap would then come just
    // 6 seconds into it.
    Run("tap Settings\nwait 0.5\noffline\ntap JoinCommunity\nonline\nwait 55");
    TryTap(session, "JoinCommunity");
    session.Wait(6);
    EXPECT_EQ(links.count, 0);
    Run("tap JoinCommunity\nwait 1");
    EXPECT_EQ(links.count, 1);
}

TEST_F(LevelScreens, ALevelLeftInTheMiddleOfAMergeComesBackWhole)
{
    Run("autoplay 40\nhold 2\nwait 3");
    wallet.coins.SetValue(5000);
    Run("tap AddWagon\nwait 1\ntap AddWagon\nwait 1");
    const JsonValue unmerged = *ReadState().Find("wagons");
    Run("tap MergeWagons");
    // The merge has been tapped but the state must still list the old wagons; otherwise the reload
    // below would not interrupt anything.
    ASSERT_EQ(*ReadState().Find("wagons"), unmerged);

    // Joins what the reload must preserve into one text, so a mismatch prints the values side by
    // side. The wagons are left out because they are expected to change: the interrupted merge
    // comes back finished.
    const auto facts = [] {
        std::string text = fmt::format("on the track {}", CollectableResourcesConfig::Shared().CapacityOnTrack());
        const JsonValue state = ReadState();
        for (const char* member : {"coins", "cargo", "tilesLeft", "trackNodes"})
            text += fmt::format(", {} {}", member, state.Find(member)->Write());
        for (const UpgradeType type : allUpgradeTypes)
            text += fmt::format(", {} {}", ToText(type), UpgradesController::Instance->Price(type));
        return text;
    };
    const std::string before = facts();
    const float damage = ProgressTracker::Instance->ExactLocalProgress();

    SceneLoader::Instance->LoadScene(1);
    session.Wait(3);
    EXPECT_EQ(facts(), before);
    EXPECT_NEAR(ProgressTracker::Instance->ExactLocalProgress(), damage, 0.002);
    EXPECT_NE(*ReadState().Find("wagons"), unmerged);
}

TEST(MapRoute, ZigzagsAndCentresTheIslandAtWhichALoopEnds)
{
    using enum MapRoad;
    const auto& config = Config<MapConfig>();
    const float side = config.offset;

    // Islands are listed from two above the active level downwards: level 1 gives 3, 2, 1 and
    // stops there, while 16 gives 18 to 14. The final field is set on the last entry, whose road
    // is left unchecked.
    EXPECT_THAT(PlanMapRoute(config, 1), ElementsAre(FieldsAre(3, -side, Left, false), FieldsAre(2, side, Right, false),
                                                     FieldsAre(1, -side, _, true)));
    // With 13 active, 15 tops the list and keeps its place at the side. With 16 active it lies
    // under 16, which starts the next loop on that same side, so 15 moves to 0.
    EXPECT_THAT(PlanMapRoute(config, 13).front(), FieldsAre(15, -side, Left, false));
    EXPECT_THAT(PlanMapRoute(config, 16),
                ElementsAre(FieldsAre(18, -side, Left, false), FieldsAre(17, side, Right, false),
                            FieldsAre(16, -side, MiddleIslandRight, false), FieldsAre(15, 0, MiddleIslandLeft, false),
                            FieldsAre(14, side, _, true)));
}

TEST(LevelMap, RoadsAndPaintFollowIslandsThatPointTheSameWay)
{
    // Levels 4 and 5 point left and 6 and 7 right, so the lower island of each pair lies in the middle.
    const auto isRight = [](int level) { return level == 6 || (level % 2 == 1 && level != 5); };
    // Stages are indexed from zero, so stages.4 is level 5 and stages.5 is level 6. Both overrides
    // have to precede the session, which the LevelScreens fixture would already have built.
    Assets::Override("MapConfig.stages.4.isRightDirection", false);
    Assets::Override("MapConfig.stages.5.isRightDirection", true);
    Session session;
    EnterLevel(session);
    const float offset = Config<MapConfig>().offset;

    for (const int level : {4, 6}) {
        LevelTracker::SetActiveLevel(level);
        SceneLoader::Instance->LoadScene(level);
        ASSERT_TRUE(session.WaitUntil([&] { return Scenes::ActiveIndex() == level; }, 20));
        RunScript(session, "wait 2\ntap Map\nwait 0.5");
        Map& map = *Scenes::FindFirst<Map>();

        // A road leads from each reached island but the lowest down to the next, and a short one where that is half as
        // far to the side.
        int roads = 0;
        for (size_t i = 0; i + 1 < map.slots.size() && map.slots[i + 1]->Object().IsActiveSelf(); ++i) {
            const MapStageSlot& slot = *map.slots[i];
            // On level 4 the reached islands 4, 3 and 2 lie at 0, -offset and offset, so one step
            // is a single offset, drawn short, and the other two offsets, drawn long. On level 6
            // both steps are a single offset.
            const float step = map.slots[i + 1]->visual->AnchoredPosition().x - slot.visual->AnchoredPosition().x;
            for (const auto* drawings : {&slot.longRoads, &slot.shortRoads})
                for (const Ref<UIImage>& road : *drawings) {
                    if (road->fillAmount == 0)
                        continue;
                    ++roads;
                    const char* drawing = std::abs(step) < 1.5f * offset ? "map/short-road" : "map/road";
                    EXPECT_EQ(road->sprite, Sprite::Load(drawing)) << level << " " << i;
                    const float runs =
                        road->GetRect().ScreenBounds().Center().x - slot.visual->ScreenBounds().Center().x;
                    EXPECT_GT(runs * step, 0) << level << " " << i;
                }
        }
        EXPECT_EQ(roads, 2) << level;

        // An island under one that points its way lies in the middle; any other on the side its train comes from.
        const int top = level + Config<MapConfig>().unclampedStagesPerSide;
        // Slot 0 is the topmost island. With two stages above level 4, the slots show 6, 5, 4, 3,
        // 2 at -offset, offset, 0, -offset, offset; 4 is centred because 5 above it also points
        // left.
        for (size_t i = 0; i < map.slots.size() && map.slots[i]->Object().IsActiveSelf(); ++i) {
            const int shown = top - static_cast<int>(i);
            const bool isCentred = i > 0 && isRight(shown) == isRight(shown + 1);
            const float x = isCentred ? 0 : (isRight(shown) ? -offset : offset);
            EXPECT_EQ(map.slots[i]->visual->AnchoredPosition().x, x) << level << " " << shown;
        }

        // The colour washes over the next island from the side that its direction and its neighbour's give.
        map.PlayUnlockNewLevelAnimation();
        session.Wait(2.5);
        const bool isSameAsNext = isRight(level) == isRight(level + 1);
        // Both levels tried point the same way as their next one. After 4 the next island points
        // left, so the comparison is false and the result is 0.66; after 6 it points right, giving
        // -0.66.
        const float rotation = isRight(level + 1) == isSameAsNext ? -0.66f : 0.66f;
        const MapStageSlot& next = *map.slots[static_cast<size_t>(Config<MapConfig>().unclampedStagesPerSide - 1)];
        EXPECT_EQ(next.islandImageSlot->material->GetFloat("_WaveRotation"), rotation) << level;
    }
}

} // namespace
} // namespace sawline::playtest
