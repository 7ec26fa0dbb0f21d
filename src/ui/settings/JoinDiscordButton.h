#pragma once

#include "core/config/ServicesConfig.h"
#include "engine/platform/Platform.h"
#include "ui/network/NetworkDemandingButton.h"

namespace sawline {

// Opens the invitation to the players' chat group.
class JoinDiscordButton : public NetworkDemandingButton {
private:
    void OnClick() override { Platform::Links().Open(Config<ServicesConfig>().links.chatInvite); }
};

} // namespace sawline
