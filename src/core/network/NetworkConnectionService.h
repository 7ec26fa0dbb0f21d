#pragma once

#include "engine/scene/Singleton.h"

#include <queue>

namespace sawline {

// Tells whether the game is online: it polls the system's flag, and on request probes a real server.
class NetworkConnectionService : public KeptSingleton<NetworkConnectionService> {
public:
    using Action = std::function<void()>;

    // Exactly one of the first two is called: at once without a connection, otherwise by the probe or by a poll that
    // comes first. Any of the three may be empty. They are kept until then, so they should hold Refs.
    void SendReachabilityRequest(Action onReachable, Action onNotReachable, const Action& onAwaitingResponse = {});

    // The last polled flag, which is false until the first poll.
    bool IsInternetReachable() const { return isInternetReachable; }
    bool HasPolled() const { return hasPolled; }
    bool HasActiveRequest() const { return request.IsRunning(); }

    Event<bool> OnInternetReachabilityChanged;

private:
    struct InternetReachabilityCallbacks {
        Action onReachable;
        Action onNotReachable;
    };

    void OnCreate() override;
    void OnFrame() override;

    void SetInternetReachable(bool value);
    Routine Probe();
    void HandleAllCallbacks(bool reachable);

    std::queue<InternetReachabilityCallbacks> internetReachabilityCallbacks;
    RoutineSlot request;
    double requestStartTime = 0; // of the last poll or probe, on the unscaled clock
    bool probesPrimary = true;
    bool isInternetReachable = false;
    bool hasPolled = false;
};

} // namespace sawline
