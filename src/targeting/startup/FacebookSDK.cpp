/*
 * Reports the launch to the social SDK, at once if it is already running and otherwise after
 * initializing it.
 */
#include "targeting/startup/FacebookSDK.h"

#include "core/log/LogSystem.h"
#include "targeting/sdks/Sdks.h"

namespace sawline {

void FacebookSDK::OnCreate()
{
    ISocialSdk& sdk = *Sdks::Shared().social;
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Init([&sdk] {
        // The callback also comes after a failed start, so this check tells the two apart.
        if (sdk.IsInitialized())
            sdk.ActivateApp();
        else
            LogSystem::Log("Failed to initialize the social SDK", LogCategory::SDK);
    });
}

} // namespace sawline
