#pragma once

#include "ui/network/NetworkDemandingUI.h"

namespace sawline {

class ThemedButton;

// The base of a button that acts only after a server has answered. Its object has the Button and a NetworkDemandingUI.
// A probe that fails keeps it grey for a minute.
class NetworkDemandingButton : public Component {
public:
    void ProcessClick();

protected:
    virtual void OnInit() {}
    virtual void OnClick() {}

private:
    using ViewType = NetworkDemandingUI::ViewType;

    void OnCreate() override;

    void OnReachable();
    void OnNotReachable();
    void OnAwaitingResponse() { ForceConnectionUndefindeView(); }

    void ForceConnectionLossView() { view->ForceView(ViewType::ConnectionLoss); }
    void UnforceConnectionLossView() { view->UnforceView(ViewType::ConnectionLoss); }
    void ForceConnectionUndefindeView() { view->ForceView(ViewType::ConnectionUndefined); }
    void UnforceConnectionUndefindeView() { view->UnforceView(ViewType::ConnectionUndefined); }

    Ref<NetworkDemandingUI> view;
};

// Lets a kit button grey out, with all that stands on it, and show a sign while it is offline or waits for an answer.
NetworkDemandingUI& AddNetworkDemandingUI(ThemedButton& button);

} // namespace sawline
