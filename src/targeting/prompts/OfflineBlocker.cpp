/*
 * Puts a blocking popup over the level when there is no network. Enabling the component starts a
 * routine that waits for the service's first poll and then subscribes to reachability and scene
 * changes; both lead to UpdateState, which works out the visibility afresh from the current state.
 * Disabling stops the routine and drops both subscriptions.
 */
#include "targeting/prompts/OfflineBlocker.h"

#include "core/config/GameConfig.h"
#include "core/network/NetworkConnectionService.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/SimpleAlphaAnimation.h"

namespace sawline {

void OfflineBlocker::OnEnable()
{
    if (!Config<GameConfig>().DisableOfflineBlocker && NetworkConnectionService::Instance)
        StartRoutine(FollowNetwork());
}

void OfflineBlocker::OnDisable()
{
    // Comes first because the routine may still be waiting for the poll, and would otherwise
    // subscribe a disabled component later.
    StopAllRoutines();
    Scenes::OnActiveSceneChanged.Unsubscribe(*this);
    if (NetworkConnectionService::Instance)
        NetworkConnectionService::Instance->OnInternetReachabilityChanged.Unsubscribe(*this);
}

// Before its first poll the service says "unreachable" without having looked.
Routine OfflineBlocker::FollowNetwork()
{
    co_await Until([] { return NetworkConnectionService::Instance->HasPolled(); });
    NetworkConnectionService::Instance->OnInternetReachabilityChanged.Subscribe(*this, &OfflineBlocker::UpdateState);
    Scenes::OnActiveSceneChanged.Subscribe(*this, &OfflineBlocker::UpdateState);
    // The events report changes, so a state that already holds, such as a start without network,
    // needs this first call.
    UpdateState();
}

void OfflineBlocker::UpdateState() const
{
    const Ref<NetworkConnectionService>& network = NetworkConnectionService::Instance;
    const bool isInLevel = Scenes::ActiveIndex() != SceneLoader::intermediateSceneIndex;
    // A missing service counts as unreachable here.
    content->SetActive(isInLevel && !(network && network->IsInternetReachable()));
}

void BuildOfflineBlocker(SceneObject& system)
{
    const Frame frame = AddPopup(system, "OfflineScreen",
                                 {.title = "No connection",
                                  .size = {900, 740},
                                  .hasCloseButton = false,
                                  .sortingOrder = SortingOrder::blocker,
                                  .ribbon = Tone::Red});
    // Visibility is switched on once; from then on UpdateState shows and hides the popup through
    // its object's active state.
    frame.visibility.Enable();
    UIImage& icon = AddIcon(frame.content, "offline", Place::Inside(Anchor::top, Vec2(340), {0, Space::small}));
    icon.Object().Add<SimpleAlphaAnimation>().icon = icon;
    AddLabel(frame.content, "Check your internet connection\nto keep playing.", Place::Bottom(160),
             {.role = TextRole::Paragraph});
    // The component sits on the system object, not on the popup, so hiding the popup does not
    // disable the component that has to show it again. The content must be set before OnCreate
    // runs, which hides it.
    system.Add<OfflineBlocker>().content = frame.object;
}

} // namespace sawline
