/*
 * Plays the tutorial steps from the first level on and checks that they come in order, are
 * reported by name and are stored as shown. A table of steps drives the tests: its class names
 * form the storage keys, its words tell when a step is on the screen, and its order decides which
 * steps are marked as done before a later one is tried. Bots, scripts and direct gestures move the
 * game along. Marks are written before the level starts, so that play begins at the step under
 * test.
 */
#include "core/input/InputService.h"
#include "engine/scene/Scenes.h"
#include "items/lootbox/LootboxPurchaseTracker.h"
#include "items/model/ItemsInteractionTracker.h"
#include "pace/Pace.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Bot.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "playtest/Monkey.h"
#include "playtest/Script.h"
#include "progression/levels/LevelTracker.h"
#include "support/OwnProcess.h"
#include "targeting/LoggedEvents.h"
#include "train/movement/TrainMovementController.h"
#include "ui/tutorials/sequence/TutorialProvider.h"
#include "world/kiosk/TNTBuyStation.h"
#include "world/station/SellingStation.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace playtest;

struct StepFacts {
    std::string className;
    std::string reportedName;
    int level;
    std::string words; // on the screen while it waits for the player
};

// Kept in order of play, because Reach, StartAfter and the copy tests mark everything before an
// index as shown. The two parameter ranges of 0 to 11 must grow with this table.
const std::vector<StepFacts> steps{
    {"MovementTutorial", "01_movement", 1, "Hold to drive"},
    {"SellTutorial", "02_sell_resources", 1, "station to sell"},
    {"BuyWagonTutorial", "03_buy_wagon", 1, "Buy a saw"},
    {"MergeWagonsTutorial", "04_merge_wagons", 1, "Merge two"},
    {"OpenShopTutorial", "05_open_shop", 1, "A gift"},
    {"OpenLootboxTutorial", "06_open_free_lootbox", 1, "first chest"},
    {"OpenInventoryTutorial", "07_open_inventory", 1, "See what"},
    {"ClickItemTutorial", "08_open_item_popup", 1, "Tap your new item"},
    {"EquipItemTutorial", "09_equip_item", 1, "Equip it"},
    {"BuyTNTTutorial", "10_buy_tnt", 2, "Throw the TNT"},
    {"NitroTutorial", "11_nitro", 4, "Fire up"},
};

const SessionOptions withTutorials{.fps = 30, .playsTutorials = true};

std::string KeyOf(const StepFacts& step)
{
    return step.className + "_DisplayedPreviously";
}

bool IsShownForGood(const StepFacts& step)
{
    return LongtermStore::GetInt(Module::Tutorials, KeyOf(step), 0) == 1;
}

void MarkAsShown(size_t count)
{
    // The count may be at most the size of the table; first() has no defined result beyond it.
    for (const StepFacts& step : std::span(steps).first(count))
        LongtermStore::SetInt(Module::Tutorials, KeyOf(step), 1);
}

std::vector<std::string> ReportedSteps()
{
    std::vector<std::string> names;
    // Takes the JSON that begins at the first brace of a logged event. An event without one would
    // make substr throw.
    for (const std::string& event : test::LoggedEvents("product", "tutorial"))
        names.push_back(*JsonValue::Parse(event.substr(event.find('{')))["step_name"].As<std::string>());
    return names;
}

bool PlayUntilShown(Session& session, const std::string& words)
{
    return Bot(session).Play(600, [&] { return IsTextVisible(words); });
}

bool PlayToLevel(Session& session, int level)
{
    return Bot(session).Play(3000, [&] { return LevelTracker::ActiveLevel() >= level; });
}

// The steps of the first level are reached by playing; the later ones by a jump to their level.
void Reach(Session& session, const StepFacts& step)
{
    // The index comes from the address, so step has to be an element of steps and not a copy. For
    // the TNT step at index 9, the nine before it are marked.
    if (step.level > 1)
        MarkAsShown(static_cast<size_t>(&step - steps.data()));
    StartAtLevel(session, step.level);
    // A failed assertion leaves this function alone, and the caller carries on.
    ASSERT_TRUE(PlayUntilShown(session, step.words));
}

TEST(LongOnboarding, ShowsAndReportsEveryStepOnceAndInOrder)
{
    Session session(withTutorials);
    EnterLevel(session);
    std::vector<std::string> expected;
    for (const StepFacts& step : steps) {
        // Nitro alone has level 4, so this runs once, between the TNT step of level 2 and nitro.
        if (step.level == 4) {
            EXPECT_TRUE(PlayUntilShown(session, "Rate us")) << "no step is pending on level 3";
        }
        ASSERT_TRUE(PlayUntilShown(session, step.words)) << step.className;
        EXPECT_EQ(LevelTracker::ActiveLevel(), step.level) << step.className;
        expected.push_back(step.reportedName);
    }
    // Reaching level 5 lets the nitro step of level 4 finish; comparing whole lists then catches a
    // missing, repeated or misplaced report.
    ASSERT_TRUE(PlayToLevel(session, 5));
    EXPECT_EQ(ReportedSteps(), expected);
    EXPECT_TRUE(std::ranges::all_of(steps, IsShownForGood));
}

// Closed ends the first session through Close(), Killed leaves it without that call, and Monkey
// stays in a single session with erratic input.
enum class Mishap { Closed, Killed, Monkey };

class LongInterruptedStep : public testing::TestWithParam<std::tuple<size_t, Mishap>> {};

TEST_P(LongInterruptedStep, IsStillFinished)
{
    const auto [index, mishap] = GetParam();
    const StepFacts& step = steps[index];
    // The first session runs in its own process, so the second one has to go on from what was
    // stored.
    if (mishap != Mishap::Monkey)
        test::InOwnProcess([&] {
            Session session(withTutorials);
            Reach(session, step);
            if (mishap == Mishap::Closed)
                session.Close();
        });

    Session session(withTutorials);
    if (mishap == Mishap::Monkey) {
        Reach(session, step);
        PlayLikeAMonkey(session, 40);
    } else {
        EnterLevel(session);
    }
    ASSERT_TRUE(PlayToLevel(session, step.level + 1)) << DescribeInterface();
    // For the TNT step on level 2, play goes on to level 3: the ten steps up to level 2 must be
    // stored as shown, and nitro on level 4 must not.
    for (const StepFacts& other : steps)
        EXPECT_EQ(IsShownForGood(other), other.level <= step.level) << other.className;
    EXPECT_THAT(ReportedSteps(), testing::Contains(step.reportedName));
    // Steps of later levels are reached by a jump that merely marks the item steps, so a worn item
    // is demanded for level 1 alone.
    EXPECT_TRUE(step.level > 1 || ItemsInteractionTracker::IsItemWasWornAtLeastOneTime());
}

INSTANTIATE_TEST_SUITE_P(Onboarding, LongInterruptedStep,
                         testing::Combine(testing::Range<size_t>(0, 11),
                                          testing::Values(Mishap::Closed, Mishap::Killed, Mishap::Monkey)));

TEST(TutorialCopy, RunsInPlaceOfAStepThatIsOffWhenItsTurnComes)
{
    SessionOptions options = withTutorials;
    options.settings = {"TutorialsConfig.movement.delay=2"}; // time to switch the step off before it starts
    Session session(options);
    StartAtLevel(session, 1);
    const TutorialProvider& provider = *TutorialProvider::Instance;
    const Ref<TutorialBase> entry = provider.Tutorials.front();
    entry->Object().SetActive(false);

    RunScript(session, "expect \"Hold to drive\" 3");
    const Ref<TutorialBase> copy = provider.CurrentTutorial;
    EXPECT_NE(copy, entry);
    EXPECT_TRUE(copy->IsActiveAndEnabled());
    EXPECT_TRUE(copy->prefab) << "a copy can be copied again";

    RunScript(session, "hold 2.1\nwait 0.7");
    EXPECT_THAT(ReportedSteps(), testing::ElementsAre("01_movement"));
    EXPECT_TRUE(IsShownForGood(steps[0]));
    // The copy covers its own turn only: the next step is again the entry from the list.
    EXPECT_EQ(provider.CurrentTutorial, provider.Tutorials[1]);
}

// Every step, switched off before its turn, is played to its end as a copy, which writes the step's own key.
class TutorialCopies : public testing::TestWithParam<size_t> {};

TEST_P(TutorialCopies, PlayToTheEndInPlaceOfTheirSwitchedOffStep)
{
    const StepFacts& step = steps[GetParam()];
    Session session(withTutorials);
    if (step.level > 1)
        MarkAsShown(GetParam());
    StartAtLevel(session, step.level);
    const TutorialProvider& provider = *TutorialProvider::Instance;
    const auto entry = std::ranges::find(provider.Tutorials, KeyOf(step), &TutorialBase::DisplayedPreviouslyKey);
    ASSERT_NE(entry, provider.Tutorials.end());
    (*entry)->Object().SetActive(false);

    ASSERT_TRUE(PlayUntilShown(session, step.words)) << DescribeInterface();
    EXPECT_NE(provider.CurrentTutorial, *entry);
    EXPECT_EQ(provider.CurrentTutorial->DisplayedPreviouslyKey(), KeyOf(step));
    const int loads = Scenes::LoadCount();
    ASSERT_TRUE(Bot(session).Play(600, [&] { return IsShownForGood(step); })) << DescribeInterface();
    EXPECT_EQ(Scenes::LoadCount(), loads) << "the copy itself marks the step as shown, before the level is left";
    EXPECT_THAT(ReportedSteps(), testing::Contains(step.reportedName));
}

INSTANTIATE_TEST_SUITE_P(Onboarding, TutorialCopies, testing::Range<size_t>(0, 11));

class Onboarding : public testing::Test {
protected:
    // The marks go in while the session exists but the level has not started. A count of 6 makes
    // the seventh step the next one.
    void StartAfter(size_t shownCount, int level = 1)
    {
        MarkAsShown(shownCount);
        StartAtLevel(session, level);
    }

    void Play(const std::string& script) { RunScript(session, script); }
    static bool IsInputLocked() { return InputService::Instance->IsInputDisabled(); }

    Session session{withTutorials};
};

TEST_F(Onboarding, DrivingTakesTwoSecondsOfHoldingAndNothingElseWorksYet)
{
    StartAfter(0);
    Inventory::Shared().coins.SetValue(100);
    // Two holds of 1.5 seconds exceed 2 in total, yet the step stays, so time is not added up
    // across holds.
    Play("wait 1\nhold 1.5\nwait 0.4\nhold 1.5\nwait 1\nexpect \"Hold to drive\"");
    Play("tap AddWagon\ncheck wagons == [1]");
    for (const char* control : {"Shop", "Inventory", "TNT", "Nitro"})
        EXPECT_FALSE(TryTap(session, control)) << control;

    Play("hold 2.1\nwait 0.7");
    EXPECT_THAT(ReportedSteps(), testing::ElementsAre("01_movement"));
}

TEST_F(Onboarding, TheSaleLocksTheInputOnlyAtTheStation)
{
    StartAfter(1);
    ASSERT_TRUE(PlayUntilShown(session, "station to sell"));
    session.Wait(1);
    EXPECT_FALSE(IsInputLocked());

    // A station that stops buying stands for one that the train has rolled past.
    Press(session, PointOnWorld());
    ASSERT_TRUE(session.WaitUntil(IsInputLocked, 30));
    // Hiding the station has to free the input while the press is still held and the sale is
    // unfinished.
    SellingStation::Instance->Hide(false);
    session.Wait(1);
    EXPECT_FALSE(IsInputLocked());
    Release(session);

    SellingStation::Instance->ShowRequest(false);
    Play("hold 30\ncheck coins > 0\nexpect \"Buy a saw\"");
    EXPECT_FALSE(IsInputLocked());
}

TEST_F(Onboarding, CoinsThatArriveBeforeThePurchaseDoNotLockItsButton)
{
    StartAfter(2);
    Play("expect \"Buy a saw\" 5");
    Inventory::Shared().coins.SetValue(500);
    // Two taps add a single wagon while the purchase is taught. After the merge two taps add two,
    // giving [2,1,1], so the button is free again.
    Play("tap AddWagon\ntap AddWagon\ncheck wagons == [1,1]\nexpect \"Merge two\" 5\ntap MergeWagons");
    Play("expect Great 3\nwait 0.5\ntap Continue\nwait 0.5\ntap AddWagon\ntap AddWagon\ncheck wagons == [2,1,1]");
    Play("tap Shop");
}

TEST_F(Onboarding, TheItemStepsEndWhenThereIsNoItem)
{
    StartAfter(6);
    // No chest has been opened, so the two steps about the item are dropped and just the seventh
    // is reported.
    Play("expect \"See what\" 1\ntap Inventory\nwait 1\ntap Close\ncheck paused == false");
    EXPECT_FALSE(TutorialProvider::Instance->HasPendingTutorial());
    EXPECT_THAT(ReportedSteps(), testing::ElementsAre("07_open_inventory"));
}

TEST_F(Onboarding, WhoHasOpenedAChestAloneIsNotLedToTheShop)
{
    LootboxPurchaseTracker::TrackLootboxPurchase();
    StartAfter(4);
    // Steps 5 and 6 are passed over: the seventh is on the screen, no key was given, and the log
    // stays empty although the shop step is stored as shown.
    Play("expect \"See what\" 30\ncheck keys == 0");
    EXPECT_TRUE(IsShownForGood(steps[4]));
    EXPECT_THAT(ReportedSteps(), testing::IsEmpty());
}

TEST_F(Onboarding, TheKioskStopsAPlayerWhoKeepsPassingButNotDuringNitro)
{
    StartAfter(9, 2);
    TrainMovementController::Instance->ChangeAutoMovementState(true);
    const auto hasPassedOften = [] { return TNTBuyStation::Instance->MissedInteractionsCount > 6; };
    // The wait ends on a lock as well, so a failure shows at once and not after 300 seconds.
    ASSERT_TRUE(session.WaitUntil([&] { return hasPassedOften() || IsInputLocked(); }, 300));
    EXPECT_FALSE(IsInputLocked());

    TrainMovementController::Instance->ChangeAutoMovementState(false);
    Play("expect \"Stop at the kiosk\"\nhold 30\ntap FREE\nwait 1\ntap TNT\nwait 0.1\ncheck tnt == 4");
    EXPECT_FALSE(IsInputLocked());
}

} // namespace
} // namespace sawline
