#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Samples.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace sawline {

// Synthesises clips on a thread of its own, so that no frame waits for one. The clips must outlive it.
class SynthesisQueue {
public:
    struct Result {
        const AudioClip* clip;
        Samples samples;
    };

    SynthesisQueue();

    void Add(const AudioClip& clip);
    // Moves a clip that is still waiting to the front.
    void Hurry(const AudioClip& clip);
    std::optional<Result> TakeResult();

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<const AudioClip*> waiting;
    std::deque<Result> results;
    std::jthread worker;
};

} // namespace sawline
