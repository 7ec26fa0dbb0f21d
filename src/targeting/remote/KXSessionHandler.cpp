#include "targeting/remote/KXSessionHandler.h"

#include "core/config/ServicesConfig.h"

namespace sawline {

void KXSessionHandler::OnAppPause(bool value)
{
    if (std::exchange(isPaused, value) == value)
        return;
    if (isPaused) {
        timer.Stop();
        OnPause.Raise();
    } else {
        OnEventSend();
        OnResume.Raise();
    }
}

Routine KXSessionHandler::WaitForTimeout() const
{
    co_await Seconds(static_cast<float>(KXSettingsSO::Settings().SessionTimeout));
    OnTimeout.Raise();
}

} // namespace sawline
