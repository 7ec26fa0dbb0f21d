#pragma once

#include "engine/scene/Singleton.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// Shows a scene's tutorial steps one after another, leaving out those that the player has seen before.
class TutorialProvider : public SceneSingleton<TutorialProvider> {
public:
    bool showTutorialsInStart = true;
    bool showTutorialsOneAfterOne = true;
    int tutorialNumber = 0; // of the current step

    std::vector<Ref<TutorialBase>> Tutorials;
    Ref<TutorialBase> CurrentTutorial; // shown or next to show; it stays on the last one

    std::vector<Ref<TutorialBase>> SynchronousTutorials;
    std::vector<Ref<TutorialBase>> CurrentSynchronousTutorials;

    // The first step of that kind, if this scene is still going to show it. Whoever must wait for it listens to its
    // OnFinishEvent, and acts at once when there is none.
    template<std::derived_from<TutorialBase> Step>
    static Step* FindPending()
    {
        if (Instance && AreTutorialsOn())
            for (const Ref<TutorialBase>& entry : Instance->Tutorials)
                if (auto* step = dynamic_cast<Step*>(entry.Get()))
                    return step->IsDisplayedPreviously() ? nullptr : step;
        return nullptr;
    }
    static bool AreTutorialsOn();
    bool HasPendingTutorial() const { return CurrentTutorial && !CurrentTutorial->IsDisplayedPreviously(); }

    // Starts the next step that is due, after its delay.
    void ShowTutorial() { StartTask(StartWhenDue()); }
    void EndTutorial();

    // Going back or elsewhere in the list. By index there is no delay, and the last step cannot be reached.
    void PickFirstTutorial();
    void StartNextIteration();
    void ShowTutorialByIndex(int index);

    // The keys that remember what has been shown.
    void MarkTutorialPermanentStateAsEnded(int number) const;
    void MarkCurrentTutorialPermanentStateAsEnded() const { MarkTutorialPermanentStateAsEnded(tutorialNumber); }
    void ResetAllTutorialBehaviours() const;
    void ResetAllTutorialsBehaviourAndStartNewIteration();

    // Copies of some of the synchronous steps, side by side and outside the sequence.
    void ShowTutorialsSynchronously(std::span<const int> indices);
    void EndTutorialsSynchronously();

private:
    void OnFirstFrame() override;

    void LinkTutorials();
    void InitializeCurrentTutorial();
    void InitializeTutorial() { CurrentTutorial = Tutorials.at(static_cast<size_t>(tutorialNumber)); }
    bool IsAtLastEntry() const { return tutorialNumber > std::ssize(Tutorials) - 2; }
    void MoveNext();

    Routine StartWhenDue();
    void CreateTutorialObject();
    void Start(TutorialBase& step);
    void StartTutorialLifetime(const TutorialBase& step);
    Routine EndAfter(float timer);
};

} // namespace sawline
