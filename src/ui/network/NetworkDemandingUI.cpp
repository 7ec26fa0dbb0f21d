/*
 * Picks one of three views and applies it to the buttons, tints and groups of elements. A forced
 * view goes before the measured connection, and work is done only when the result differs from the
 * view already applied.
 */
#include "ui/network/NetworkDemandingUI.h"

#include "core/network/NetworkConnectionService.h"

namespace sawline {

namespace {

constexpr Color unavailableTint{0.5f, 0.5f, 0.5f, 1};

void Tint(std::span<const Ref<Graphic>> graphics, Color color)
{
    for (const Ref<Graphic>& graphic : graphics)
        graphic->color = color;
}

void SetActive(std::span<const Ref<SceneObject>> elements, bool isActive)
{
    for (const Ref<SceneObject>& element : elements)
        element->SetActive(isActive);
}

} // namespace

bool NetworkDemandingUI::IsConnectionAvailable() const
{
    const Ref<NetworkConnectionService> service = NetworkConnectionService::Instance;
    // A missing service counts as offline, and a missing custom condition counts as met.
    return service && service->IsInternetReachable() && (!customConditon || customConditon());
}

void NetworkDemandingUI::UnforceView(ViewType type)
{
    // The check keeps a late release, such as the timer of a connection loss, from ending a
    // different view forced since.
    if (forcedView == type)
        forcedView.reset();
}

void NetworkDemandingUI::RefreshActiveView()
{
    const ViewType view =
        forcedView.value_or(IsConnectionAvailable() ? ViewType::ConnectionAvailable : ViewType::ConnectionLoss);
    // activeView starts out empty, so the first refresh applies its view whatever it is.
    if (std::exchange(activeView, view) != view)
        Apply(view);
}

void NetworkDemandingUI::Apply(ViewType view) const
{
    const bool isAvailable = view == ViewType::ConnectionAvailable;
    for (const Ref<Button>& button : deactivatableButtons)
        button->interactable = isAvailable;
    // The colour is replaced, not multiplied, so going back online leaves everything plain white.
    Tint(tintedImages, isAvailable ? Color::white : unavailableTint);
    Tint(tintedText, isAvailable ? Color::white : unavailableTint);

    SetActive(lostConnectionElements, view == ViewType::ConnectionLoss);
    SetActive(availableConnectionElements, isAvailable);
    SetActive(undefinedConnectionElements, view == ViewType::ConnectionUndefined);
}

} // namespace sawline
