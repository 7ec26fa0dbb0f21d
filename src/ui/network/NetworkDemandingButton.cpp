/*
 * Puts a reachability check between a press and the action of a derived button. ProcessClick sends
 * the request, the view shows that it is waiting, and the answer leads either to OnClick or to a
 * forced offline view. The look itself is left to NetworkDemandingUI, which AddNetworkDemandingUI
 * sets up for a kit button.
 */
#include "ui/network/NetworkDemandingButton.h"

#include "core/helpers/Delays.h"
#include "core/network/NetworkConnectionService.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float connectionLossEnforcementTime = 60;

SceneObject& AddSign(ThemedButton& button, std::string_view icon)
{
    SceneObject& sign = AddIcon(button, icon, Place::At(Anchor::topRight, Vec2(76), Vec2(-Space::small))).Object();
    // Hidden until the view switches to the state this sign stands for.
    sign.SetActive(false);
    return sign;
}

} // namespace

void NetworkDemandingButton::ProcessClick()
{
    // Without the service a press does nothing: no request, no change of view and no OnClick.
    if (!NetworkConnectionService::Instance)
        return;

    // The answer may come after the scene has gone.
    const auto whileAlive = [self = Ref(*this)](void (NetworkDemandingButton::*handler)()) {
        return [self, handler] {
            if (self)
                (self.Get()->*handler)();
        };
    };
    NetworkConnectionService::Instance->SendReachabilityRequest(whileAlive(&NetworkDemandingButton::OnReachable),
                                                                whileAlive(&NetworkDemandingButton::OnNotReachable),
                                                                [this] { OnAwaitingResponse(); });
}

void NetworkDemandingButton::OnCreate()
{
    view = Object().Get<NetworkDemandingUI>();
    Object().Get<Button>().OnClick.Subscribe(*this, &NetworkDemandingButton::ProcessClick);
    // Comes last, so a derived class starts its own setup with the view found and the press
    // already wired.
    OnInit();
}

void NetworkDemandingButton::OnReachable()
{
    // The waiting view has to be released here, or the button would stay locked after a good
    // answer.
    UnforceConnectionUndefindeView();
    OnClick();
}

void NetworkDemandingButton::OnNotReachable()
{
    // There is one forced view at a time, so this also replaces the waiting one.
    ForceConnectionLossView();
    StartTask(AfterDelay(connectionLossEnforcementTime, [this] { UnforceConnectionLossView(); }));
}

NetworkDemandingUI& AddNetworkDemandingUI(ThemedButton& button)
{
    auto& view = button.Object().Add<NetworkDemandingUI>();
    view.deactivatableButtons = {button};
    // Images and texts are gathered before the signs are added, so the signs are not tinted along
    // with the button.
    for (UIImage* image : button.Object().AllInChildren<UIImage>(Search::All))
        view.tintedImages.emplace_back(image);
    for (Text* text : button.Object().AllInChildren<Text>(Search::All))
        view.tintedText.emplace_back(text);
    view.lostConnectionElements = {AddSign(button, "no-connection")};
    view.undefinedConnectionElements = {AddSign(button, "clock")};
    return view;
}

} // namespace sawline
