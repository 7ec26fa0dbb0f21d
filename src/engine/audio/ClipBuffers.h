#pragma once

#include "engine/audio/SynthesisQueue.h"

#include <map>

namespace sawline {

// The synthesised clips in the sound library's memory. It needs that library's context for all its life.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ~ClipBuffers();

    // Has the clip synthesised when there is time.
    void Prepare(const AudioClip& clip);
    // The clip's buffer, or 0 while it is being synthesised, which then happens next.
    unsigned Request(const AudioClip& clip);
    // Takes in what has been synthesised since.
    void Collect();

private:
    std::map<const AudioClip*, unsigned> buffers;
    SynthesisQueue queue;
};

} // namespace sawline
