/*
 * Wraps an OpenAL device and its context in one object, either for the speakers or for a loopback
 * that renders into memory. Both openers hand From a device, which may be null, and a list of
 * attributes that ends with 0. The context becomes current on construction and none is current
 * after destruction, so two of these objects must not overlap.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace sawline {
namespace {

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, const ALCint* attributes)
        : device(device, alcCloseDevice), context(alcCreateContext(device, attributes), alcDestroyContext)
    {
        alcMakeContextCurrent(context.get());
    }
    ~OpenAlDevice() override { alcMakeContextCurrent(nullptr); }

    static std::unique_ptr<AudioDevice> From(ALCdevice* device, const ALCint* attributes)
    {
        auto opened = device ? std::make_unique<OpenAlDevice>(device, attributes) : nullptr;
        // If the context could not be created, the half-built object is destroyed here, which
        // closes the device too.
        return opened && opened->context ? std::move(opened) : nullptr;
    }

    void SetPaused(bool isPaused) override { (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device.get()); }

    Samples Render(size_t sampleCount) override
    {
        Samples samples(sampleCount);
        // OpenAL counts in frames, so with this loopback format each element of Samples has to be
        // a left and a right float.
        alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(sampleCount));
        return samples;
    }

private:
    // Declared before the context so that it is destroyed after it: alcCloseDevice refuses a
    // device that still has contexts.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

} // namespace

// The limiter keeps a pile-up of loud effects from clipping.
std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers()
{
    const ALCint attributes[] = {ALC_FREQUENCY, sampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return OpenAlDevice::From(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback()
{
    const ALCint attributes[] = {
        ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    return OpenAlDevice::From(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

} // namespace sawline
