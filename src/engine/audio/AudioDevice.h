#pragma once

#include "engine/audio/Samples.h"

#include <memory>

namespace sawline {

// An open OpenAL device whose context is the current one.
class AudioDevice {
public:
    // Null when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    virtual ~AudioDevice() = default;

    virtual void SetPaused(bool isPaused) = 0;
    // Only for a loopback.
    virtual Samples Render(size_t sampleCount) = 0;
};

} // namespace sawline
