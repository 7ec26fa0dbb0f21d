#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace sawline {

class Button;
class TutorialProvider;

// What ends a step: its own request to the provider, its timer, its button or its custom event.
enum class TutorialEndMode { OnProvider, OnTimer, OnButton, OnCustomEvent };

class ITutorial {
public:
    virtual ~ITutorial() = default;

    virtual void Begin() = 0;
    virtual void Finish() = 0;

    bool IsEnded = false;
    bool IsLoadedSynchonously = false;
};

// One step of the onboarding. The provider starts and ends it, and a long-term key remembers that it has been shown.
class TutorialBase : public Component, public ITutorial {
public:
    Ref<sawline::TutorialProvider> TutorialProvider;
    // Builds another like it, for a step that is inactive when its turn comes or is shown beside others.
    Template<TutorialBase> prefab;

    TutorialEndMode EndMode = TutorialEndMode::OnProvider;
    float Timer = 0; // seconds
    Ref<Button> ButtonToEndTutorial;
    Event<> FinishCustomEvent;

    float TimeToStartTutorial = 0;             // seconds
    bool DisableShowingInTheNextScene = false; // its end marks it as shown for good

    // Both lose the listeners added after the step was built when it ends. Those it was built with stay for its next
    // showing.
    Event<> OnStartEvent;
    Event<> OnFinishEvent;

    // The key is made of the class's name, so renaming a step shows it again to every player.
    std::string DisplayedPreviouslyKey() const;
    int GetDisplayedPreviously() const;
    void SetDisplayedPreviously(int value) const;
    bool IsDisplayedPreviously() const { return GetDisplayedPreviously() > 0; }

    // For the provider.
    void SubscribeToBaseEvents();
    void SubscribeToCustomEvents();
    void UnSubscribeFromCustomEvents();
    void RemoveRunTimeStartListeners() { OnStartEvent.UnsubscribeAfter(builtStartListeners); }
    void RemoveRunTimeFinishListeners() { OnFinishEvent.UnsubscribeAfter(builtFinishListeners); }

    // These end whichever step is the provider's current one. The second does nothing without a provider.
    void EndTutorial() const;
    void CallTutorialProviderEndTutorial() const;

    // Inactive objects count too. The second throws when there is none.
    static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
    static SceneObject& FindObjectWithTag(std::string_view tag);

private:
    // Whatever listens to the step by then came with it when it was built.
    void OnCreate() final;
    Event<>* EndingEvent();

    SubscriptionId endingSubscription = SubscriptionId::None;
    SubscriptionId builtStartListeners = SubscriptionId::None;
    SubscriptionId builtFinishListeners = SubscriptionId::None;
};
BOOST_DESCRIBE_STRUCT(TutorialBase, (),
                      (EndMode, Timer, ButtonToEndTutorial, TimeToStartTutorial, DisableShowingInTheNextScene))

} // namespace sawline
