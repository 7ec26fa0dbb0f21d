#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// Says when a session has gone on for the settings' time-out without an event. It is made on demand; the game does not
// use it.
class KXSessionHandler : public KeptSingleton<KXSessionHandler> {
public:
    void OnEventSend() { timer.Restart(*this, WaitForTimeout()); }

    Event<> OnTimeout;
    Event<> OnPause;
    Event<> OnResume;

private:
    void OnCreate() override { OnEventSend(); }
    void OnAppPause(bool value) override;

    Routine WaitForTimeout() const;

    RoutineSlot timer;
    bool isPaused = false;
};

} // namespace sawline
