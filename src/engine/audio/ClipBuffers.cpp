#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace sawline {

ClipBuffers::~ClipBuffers()
{
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
}

void ClipBuffers::Prepare(const AudioClip& clip)
{
    if (buffers.try_emplace(&clip, 0).second)
        queue.Add(clip);
}

unsigned ClipBuffers::Request(const AudioClip& clip)
{
    Prepare(clip);
    if (buffers[&clip] == 0)
        queue.Hurry(clip);
    return buffers[&clip];
}

void ClipBuffers::Collect()
{
    while (const auto result = queue.TakeResult()) {
        ALuint& buffer = buffers[result->clip];
        alGenBuffers(1, &buffer);
        // Floats may pass full scale, which music that is only ever played at a low volume does.
        const auto size = static_cast<ALsizei>(std::span(result->samples).size_bytes());
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, result->samples.data(), size, sampleRate);
    }
}

} // namespace sawline
