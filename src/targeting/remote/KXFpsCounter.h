#pragma once

#include "core/scenes/OnDemand.h"
#include "targeting/remote/KXRequest.h"

namespace sawline {

// Counts frames and their time for a request, while it is activated. The game does not use it.
class KXFpsCounter : public KeptSingleton<KXFpsCounter> {
public:
    static KXFpsCounter& Counter() { return OnDemand<KXFpsCounter>("KXFPSCounter"); }

    void Activate() { SetEnabled(true); }
    void Pause() { SetEnabled(false); }
    void Reset()
    {
        frames = 0;
        seconds = 0;
    }

    void AddFpsCount(KXRequest& parameters) const
    {
        parameters["frames_count"] = frames;
        parameters["frames_time"] = static_cast<int>(seconds);
    }

private:
    void OnCreate() override { Pause(); }
    void OnFrame() override
    {
        ++frames;
        seconds += Time::UnscaledDelta();
    }

    int frames = 0;
    double seconds = 0;
};

} // namespace sawline
