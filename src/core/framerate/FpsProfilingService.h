#pragma once

#include "engine/scene/Singleton.h"

#include <array>
#include <string_view>

namespace sawline {

// Sums the time spent in frames of seven speed bands, across restarts, for the analytics' performance report.
class FpsProfilingService : public KeptSingleton<FpsProfilingService> {
public:
    // The seconds spent in frames longer than the threshold that no slower band takes, kept in the preferences.
    struct Band {
        std::string_view key;
        float threshold;

        float Get() const;
        void Set(float seconds) const;
    };

    static constexpr Band BelowFps2Time{"BelowFps2Time", 0.5f};
    static constexpr Band BelowFps10Time{"BelowFps10Time", 0.1f};
    static constexpr Band BelowFps20Time{"BelowFps20Time", 0.05f};
    static constexpr Band BelowFps30Time{"BelowFps30Time", 0.033f};
    static constexpr Band BelowFps40Time{"BelowFps40Time", 0.025f};
    static constexpr Band BelowFps50Time{"BelowFps50Time", 0.02f};
    static constexpr Band BelowFps60Time{"BelowFps60Time", 0};
    static constexpr std::array bands{BelowFps2Time,  BelowFps10Time, BelowFps20Time, BelowFps30Time,
                                      BelowFps40Time, BelowFps50Time, BelowFps60Time};

    static void Clear();

private:
    void OnFrame() override;
};

} // namespace sawline
