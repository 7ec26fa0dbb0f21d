#pragma once

#include <cstdint>

namespace sawline {

// The clocks, in seconds. They move once per frame; the game's pause flag stops neither.
class Time {
public:
    static constexpr float maxDelta = 0.1f;

    // Game time: scaled, capped per frame, never standing still, and blind to time in the background.
    static float Delta() { return delta; }
    static float Now() { return static_cast<float>(now); }
    static double PreciseNow() { return now; }

    // Real time since the process started, the background included.
    static float UnscaledDelta() { return unscaledDelta; }
    static double UnscaledNow() { return unscaledNow; }

    static int64_t FrameCount() { return frameCount; }

    static inline float scale = 1;

    // For the main loop: begins a frame that follows the last by that much foreground time.
    static void BeginFrame(double elapsed);
    // Begins a frame that counts for the unscaled clock only.
    static void BeginHeldFrame(double elapsed);
    static void PassInBackground(double elapsed);

private:
    static inline float delta = 1.0f / 60;
    static inline float unscaledDelta = 1.0f / 60;
    static inline double now = 0;
    static inline double unscaledNow = 0;
    static inline int64_t frameCount = 0;
};

} // namespace sawline
