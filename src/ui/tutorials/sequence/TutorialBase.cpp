/*
 * Gives each step its stored key, its listeners and its ways of ending. The provider subscribes
 * the step to its own start and finish events just before showing it, and removes those listeners
 * when it ends. Every way of ending leads to the provider, which concludes its current step and
 * moves on.
 */
#include "ui/tutorials/sequence/TutorialBase.h"

#include "engine/canvas/controls/Button.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TypeName.h"
#include "persistence/LongtermStore.h"
#include "ui/tutorials/sequence/TutorialProvider.h"

namespace sawline {

std::string TutorialBase::DisplayedPreviouslyKey() const
{
    // The dynamic type is used, so each class has its own key and all steps of one class share it.
    // A name like sawline::OpenShopTutorial gives OpenShopTutorial_DisplayedPreviously; a name
    // without a colon is kept whole.
    const std::string name = TypeName(typeid(*this));
    const size_t lastColon = name.rfind(':');
    return name.substr(lastColon == std::string::npos ? 0 : lastColon + 1) + "_DisplayedPreviously";
}

int TutorialBase::GetDisplayedPreviously() const
{
    return LongtermStore::GetInt(Module::Tutorials, DisplayedPreviouslyKey(), 0);
}

void TutorialBase::SetDisplayedPreviously(int value) const
{
    LongtermStore::SetInt(Module::Tutorials, DisplayedPreviouslyKey(), value);
}

void TutorialBase::OnCreate()
{
    // These mark the line between lasting and temporary listeners: what is subscribed later is
    // removed when the step ends.
    builtStartListeners = OnStartEvent.LastSubscription();
    builtFinishListeners = OnFinishEvent.LastSubscription();
}

void TutorialBase::SubscribeToBaseEvents()
{
    OnStartEvent.Subscribe(*this, &TutorialBase::Begin);
    // Added anew for each showing. They do not pile up, since they come after the marks taken in
    // OnCreate.
    OnFinishEvent.Subscribe(*this, &TutorialBase::UnSubscribeFromCustomEvents);
    OnFinishEvent.Subscribe(*this, &TutorialBase::Finish);
}

void TutorialBase::SubscribeToCustomEvents()
{
    if (Event<>* event = EndingEvent())
        endingSubscription = event->Subscribe(*this, &TutorialBase::EndTutorial);
}

void TutorialBase::UnSubscribeFromCustomEvents()
{
    if (Event<>* event = EndingEvent())
        event->Unsubscribe(endingSubscription);
}

// Subscribing and unsubscribing both look the event up here, so the end mode and the button must
// stay the same while the step is shown. Null means that no event ends the step, as with the
// provider and timer modes.
Event<>* TutorialBase::EndingEvent()
{
    if (EndMode == TutorialEndMode::OnCustomEvent)
        return &FinishCustomEvent;
    if (EndMode == TutorialEndMode::OnButton && ButtonToEndTutorial && TutorialProvider)
        return &ButtonToEndTutorial->OnClick;
    return nullptr;
}

void TutorialBase::EndTutorial() const
{
    TutorialProvider->EndTutorial();
}

void TutorialBase::CallTutorialProviderEndTutorial() const
{
    if (TutorialProvider)
        EndTutorial();
}

std::vector<SceneObject*> TutorialBase::FindObjectsWithTag(std::string_view tag)
{
    std::vector<SceneObject*> found;
    Scenes::Root().Visit(Search::All, [&](SceneObject& object) {
        if (object.tag == tag)
            found.push_back(&object);
    });
    return found;
}

SceneObject& TutorialBase::FindObjectWithTag(std::string_view tag)
{
    const std::vector<SceneObject*> found = FindObjectsWithTag(tag);
    if (found.empty())
        throw std::runtime_error(fmt::format("No object has the tag {0}", tag));
    return *found.front();
}

} // namespace sawline
