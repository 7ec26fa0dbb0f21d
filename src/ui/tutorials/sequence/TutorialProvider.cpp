/*
 * Walks the list of steps, with a number for the place in it and CurrentTutorial for the step
 * itself. Showing waits for the delays, prepares the step and raises its start event; ending
 * stores the key, raises the finish event, moves on and shows the next. The number and the current
 * step must change together, except that an inactive step is replaced by a copy. The synchronous
 * steps have a list of their own and do not touch this place.
 */
#include "ui/tutorials/sequence/TutorialProvider.h"

#include "core/config/GameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

namespace sawline {

namespace {

// Whole milliseconds, and no wait at all for none.
Routine Delay(float milliseconds)
{
    // 1500.7 becomes 1500 and waits 1.5 seconds, while 0.4 becomes 0 and does not wait.
    if (const float whole = std::trunc(milliseconds); whole > 0)
        co_await Seconds(whole / 1000);
}

TutorialBase& CopyOf(const TutorialBase& step)
{
    TutorialBase& copy = Instantiate(step.prefab, Scenes::Root());
    copy.GetTransform().SetPosition(step.GetTransform().Position());
    copy.GetTransform().SetRotation(step.GetTransform().Rotation());
    copy.TutorialProvider = step.TutorialProvider;
    copy.prefab = step.prefab; // so that a copy can be copied in turn
    return copy;
}

// The step counts as ended before its finish listeners run. Those added at run time go only
// afterwards, because the step's own Finish is among them.
void Conclude(TutorialBase& step)
{
    step.RemoveRunTimeStartListeners();
    step.IsEnded = true;
    step.OnFinishEvent.Raise();
    step.RemoveRunTimeFinishListeners();
}

} // namespace

bool TutorialProvider::AreTutorialsOn()
{
    return !Config<GameConfig>().DisableTutorials;
}

void TutorialProvider::OnFirstFrame()
{
    // Steps end themselves through this link, so it must be there before the first one starts.
    LinkTutorials();
    if (AreTutorialsOn())
        InitializeCurrentTutorial();
}

void TutorialProvider::LinkTutorials()
{
    for (const Ref<TutorialBase>& step : Tutorials)
        step->TutorialProvider = *this;
}

void TutorialProvider::InitializeCurrentTutorial()
{
    // The list needs at least one step, as the checked lookup throws on an empty one.
    InitializeTutorial();
    if (showTutorialsInStart)
        ShowTutorial();
}

// The provider's own task, so a delay that spans a change of scene ends with it.
Routine TutorialProvider::StartWhenDue()
{
    if (CurrentTutorial->IsDisplayedPreviously())
        MoveNext();
    // MoveNext stops at the last entry even if that has been seen, so a seen step here means that
    // nothing is left to show.
    if (CurrentTutorial->IsDisplayedPreviously())
        co_return;

    const float nextDelay = IsAtLastEntry() ? 0 : Tutorials[tutorialNumber + 1]->TimeToStartTutorial;
    // At least one frame passes even without a delay, so steps that skip themselves one after
    // another do not start inside each other.
    if (CurrentTutorial->IsEnded && nextDelay > 0)
        co_await Delay(nextDelay * 1001);
    else
        co_await NextFrame();

    if (CurrentTutorial && CurrentTutorial->IsEnded)
        MoveNext();
    if (CurrentTutorial->IsEnded && IsAtLastEntry())
        co_return;

    co_await Delay(CurrentTutorial->TimeToStartTutorial * 1000);
    CreateTutorialObject();
    Start(*CurrentTutorial);
}

void TutorialProvider::CreateTutorialObject()
{
    // The copy takes the place of the current step only; the list keeps the original.
    if (!CurrentTutorial->IsActiveAndEnabled())
        CurrentTutorial = CopyOf(*CurrentTutorial);
    // Cleared before the start, since Start reads it to tell whether the step has ended itself.
    // The subscriptions must come first too, because the start event is what calls Begin.
    CurrentTutorial->IsEnded = false;
    CurrentTutorial->SubscribeToCustomEvents();
    CurrentTutorial->SubscribeToBaseEvents();
}

// A step that skips itself has ended by the time its start event returns.
void TutorialProvider::Start(TutorialBase& step)
{
    step.OnStartEvent.Raise();
    // The step passed in is asked, because CurrentTutorial may already be the next one by now.
    if (!step.IsEnded)
        StartTutorialLifetime(step);
}

void TutorialProvider::StartTutorialLifetime(const TutorialBase& step)
{
    if (step.EndMode == TutorialEndMode::OnTimer)
        StartRoutine(EndAfter(step.Timer));
}

Routine TutorialProvider::EndAfter(float timer)
{
    // Counts whole seconds, so a fraction is rounded up: 2.5 waits three times, and 0 not at all.
    for (int seconds = 0; static_cast<float>(seconds) < timer; ++seconds)
        co_await Seconds(1);
    EndTutorial();
}

void TutorialProvider::EndTutorial()
{
    TutorialBase& step = *CurrentTutorial;
    // Stored before the finish event, so that its listeners already find the key set.
    if (step.DisableShowingInTheNextScene && step.GetDisplayedPreviously() == 0)
        step.SetDisplayedPreviously(1);
    Conclude(step);

    // Comes after the finish event, whose listeners may mark further steps as shown that must then
    // be passed over.
    MoveNext();
    if (showTutorialsOneAfterOne)
        ShowTutorial();
}

void TutorialProvider::MoveNext()
{
    // With five steps, number 1 current and 2 and 3 already seen, this stops at 4. It stays there
    // even if 4 has been seen too, so callers must check the step they are left with.
    while (!IsAtLastEntry()) {
        ++tutorialNumber;
        InitializeTutorial();
        if (!CurrentTutorial->IsDisplayedPreviously() && !CurrentTutorial->IsEnded)
            return;
    }
}

void TutorialProvider::PickFirstTutorial()
{
    tutorialNumber = 0;
    InitializeTutorial();
}

void TutorialProvider::StartNextIteration()
{
    PickFirstTutorial();
    ShowTutorial();
}

void TutorialProvider::ShowTutorialByIndex(int index)
{
    // With five steps, 0 to 3 pass and 4 is ignored.
    if (index >= std::ssize(Tutorials) - 1)
        return;
    tutorialNumber = index;
    InitializeTutorial();
    CreateTutorialObject();
    Start(*CurrentTutorial);
}

void TutorialProvider::MarkTutorialPermanentStateAsEnded(int number) const
{
    if (number < 0 || number >= std::ssize(Tutorials))
        throw std::out_of_range(fmt::format("Tutorials list does not contains tutorial with number {0}", number));
    Tutorials[number]->SetDisplayedPreviously(1);
}

void TutorialProvider::ResetAllTutorialBehaviours() const
{
    for (const Ref<TutorialBase>& step : Tutorials)
        step->SetDisplayedPreviously(0);
}

void TutorialProvider::ResetAllTutorialsBehaviourAndStartNewIteration()
{
    ResetAllTutorialBehaviours();
    StartNextIteration();
}

void TutorialProvider::ShowTutorialsSynchronously(std::span<const int> indices)
{
    CurrentSynchronousTutorials.clear();
    for (const int index : indices)
        CurrentSynchronousTutorials.emplace_back(CopyOf(*SynchronousTutorials.at(static_cast<size_t>(index))));

    // Goes through a copy of the list, because a start listener may end these steps and so empty
    // the member.
    for (const Ref<TutorialBase>& step : std::vector(CurrentSynchronousTutorials)) {
        step->IsLoadedSynchonously = true;
        Start(*step);
    }
}

void TutorialProvider::EndTutorialsSynchronously()
{
    // The list is emptied first, so a finish listener that calls this again finds nothing to
    // conclude twice.
    for (const Ref<TutorialBase>& step : std::exchange(CurrentSynchronousTutorials, {}))
        if (step)
            Conclude(*step);
}

} // namespace sawline
