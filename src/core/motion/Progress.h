#pragma once

#include <iterator>

namespace sawline {

namespace Helpers {

// Advances an animation's progress by one frame and stops it at exactly 1. With `isUnclamped`, the call after that
// takes it past 1, so a loop that runs while progress <= 1 shows its final state exactly once.
void UpdateProgress(float& progress, float duration, bool isUnclamped);

} // namespace Helpers

// The progress of an animation, frame by frame: 0 first, exactly 1 last. A duration of 0 gives just the 1.
//
//     for (float progress : Steps(duration)) {
//         ...
//         co_await NextFrame();
//     }
class Steps {
public:
    // A `start` above 0 picks the animation up on its way.
    explicit Steps(float duration, float start = 0) : duration(duration), progress(duration > 0 ? start : 1) {}

    Steps begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    float operator*() const { return progress; }
    Steps& operator++();
    bool operator==(std::default_sentinel_t) const { return isOver; }

private:
    float duration;
    float progress;
    bool isOver = false;
};

// Like Steps, but without the frame at 1: the loop ends in the frame in which the time is up, so that the next phase of
// a sequence starts in that frame.
class Phase {
public:
    explicit Phase(float duration) : duration(duration) {}

    Phase begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    float operator*() const { return elapsed / duration; }
    Phase& operator++();
    bool operator==(std::default_sentinel_t) const { return elapsed >= duration; }

private:
    float duration;
    float elapsed = 0;
};

} // namespace sawline
