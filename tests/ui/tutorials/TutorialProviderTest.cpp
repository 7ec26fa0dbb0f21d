/*
 * Runs a provider's list of tutorial steps and reads the outcome from one string to which the
 * steps write their letters. The fixture builds the provider with steps A, B and C in its
 * constructor. A test then sets up the steps before it lets frames run, since the sequence starts
 * by itself, and ends them through the provider, a timer, a button or an event.
 */
#include "ui/tutorials/sequence/TutorialProvider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "progression/levels/LevelTracker.h"
#include "support/Frames.h"
#include "ui/tutorials/sequence/TutorialsInjector.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;

std::string shown; // a capital letter for each start, a small one for each end

template<char letter>
struct Step : TutorialBase {
    void Begin() override { shown += letter; }
    void Finish() override { shown += static_cast<char>(std::tolower(letter)); }
};

class TutorialSequence : public testing::Test {
protected:
    TutorialSequence() { BuildScene(); }

    // Called again after LeaveScene, it stands for the next scene: provider, a, b and c then refer
    // to new objects, and settings made on the old steps are gone.
    void BuildScene()
    {
        provider = Spawn<TutorialProvider>();
        SceneObject& parent = provider->Object();
        a = parent.AddChildWith<Step<'A'>>("A");
        b = parent.AddChildWith<Step<'B'>>("B");
        c = parent.AddChildWith<Step<'C'>>("C");
        provider->Tutorials = {a, b, c};
    }

    void LeaveScene()
    {
        provider->Object().Destroy();
        RunFrames();
    }

    void EndSteps(int count)
    {
        for (int i = 0; i < count; ++i) {
            provider->EndTutorial();
            RunFrames(3);
        }
    }

    Ref<TutorialProvider> provider;
    Ref<TutorialBase> a, b, c;
};

TEST_F(TutorialSequence, RunsInOrderAndRepeatsOnlyWhatIsNotMarkedAsShown)
{
    a->DisableShowingInTheNextScene = c->DisableShowingInTheNextScene = true;
    RunFrames(3);
    EndSteps(3);
    EXPECT_EQ(shown, "AaBbCc");
    EXPECT_EQ(provider->CurrentTutorial, c);

    LeaveScene();
    BuildScene();
    RunFrames(3);
    EndSteps(1);
    EXPECT_EQ(shown, "AaBbCcBb");
    EXPECT_FALSE(provider->HasPendingTutorial());
}

TEST_F(TutorialSequence, EndsStepsByTimerButtonOrEvent)
{
    auto& button = AddRectWith<Button>(Scenes::Root(), "End", Place::Fill());
    a->EndMode = TutorialEndMode::OnTimer;
    a->Timer = 2.5f; // counted in whole seconds
    b->EndMode = TutorialEndMode::OnButton;
    b->ButtonToEndTutorial = button;
    c->EndMode = TutorialEndMode::OnCustomEvent;

    // The timer of 2.5 lasts three whole seconds: at 2.9 step A is still on, and by 3.2 it has
    // ended. The second click must leave C alone, which waits for its own event.
    RunSeconds(2.9);
    EXPECT_EQ(shown, "A");
    RunSeconds(0.3);
    for (int click = 0; click < 2; ++click) {
        button.OnClick.Raise();
        RunFrames(3);
    }
    EXPECT_EQ(shown, "AaBbC");
    c->FinishCustomEvent.Raise();
    EXPECT_EQ(shown, "AaBbCc");
}

TEST_F(TutorialSequence, ADelayEndsWithItsScene)
{
    // A delay keeps its fraction, unlike the timer: 2.5 falls between the checks at 2.4 and 2.6.
    // Had the first scene's delay lived on, its last second would have run out before 2.4 and
    // shown an A.
    a->TimeToStartTutorial = 2;
    RunSeconds(1);
    LeaveScene();
    BuildScene();
    a->TimeToStartTutorial = 2.5f;
    RunSeconds(2.4);
    EXPECT_EQ(shown, "");
    RunSeconds(0.2);
    EXPECT_EQ(shown, "A");
}

TEST_F(TutorialSequence, ShowsACopyOfAnInactiveStep)
{
    a->Object().SetActive(false);
    a->prefab = [](SceneObject& parent) -> TutorialBase& { return parent.AddChildWith<Step<'A'>>("Copy"); };
    RunFrames(3);
    EXPECT_NE(provider->CurrentTutorial, a);
    provider->CurrentTutorial->EndTutorial();
    RunFrames(3);
    EXPECT_EQ(shown, "AaB");
}

TEST_F(TutorialSequence, KeepsTheListenersAStepWasBuiltWithForItsNextShowing)
{
    std::string heard;
    InstantiateWith([&] {
        auto& step = provider->Object().AddChildWith<Step<'D'>>("D");
        step.OnStartEvent.SubscribeForever([&] { heard += "start "; });
        step.OnFinishEvent.SubscribeForever([&] { heard += "finish "; });
        provider->Tutorials.insert(provider->Tutorials.begin(), step);
    });
    RunFrames(3);
    // Added after the step was built, so it goes when this showing ends: the second round, through
    // index 0 where D was inserted, adds just "start finish".
    provider->CurrentTutorial->OnFinishEvent.SubscribeForever([&] { heard += "once "; });
    EndSteps(1);
    provider->ShowTutorialByIndex(0);
    EndSteps(1);
    EXPECT_EQ(heard, "start finish once start finish ");
}

TEST_F(TutorialSequence, GainsTheInjectedStepsFromTheSecondLoopOn)
{
    // Both rows use one provider, so 15 has to come first: it must leave the three steps as they
    // are before 16 adds a fourth.
    for (const auto [level, count] : {std::pair(15, 3u), std::pair(16, 4u)}) {
        LevelTracker::SetActiveLevel(level);
        InstantiateWith([&] {
            auto& injector = Spawn<TutorialsInjector>();
            injector.provider = provider;
            injector.tutorials = {Spawn<Step<'D'>>()};
        });
        EXPECT_EQ(provider->Tutorials.size(), count) << level;
    }
}

} // namespace
} // namespace sawline
