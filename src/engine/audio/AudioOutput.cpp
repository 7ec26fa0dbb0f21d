/*
 * Shares a fixed set of voices among all sounds that are to be heard. Play takes the most
 * expendable voice, cutting off what it plays if need be, and returns an id under which Find gives
 * the voice back. Update must run regularly, because it collects the synthesised clips and then
 * lets each voice act on them.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/platform/Log.h"

namespace sawline {
namespace {

// Longer clips are music, which is synthesised only when it is wanted.
constexpr float longestEffect = 8;

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers()
{
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenSpeakers();
    if (!device) {
        Log::Message("There is no sound device, so the game is silent.");
        return nullptr;
    }
    auto output = std::make_unique<AudioOutput>(std::move(device));
    for (const AudioClip& clip : AudioClip::All()) {
        if (clip.length <= longestEffect)
            output->buffers.Prepare(clip);
    }
    return output;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback()
{
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
    if (!device)
        throw std::runtime_error("The sound library has no loopback device");
    return std::make_unique<AudioOutput>(std::move(device));
}

AudioOutput::AudioOutput(std::unique_ptr<AudioDevice> device) : device(std::move(device))
{
    current = this;
}

AudioOutput::~AudioOutput()
{
    current = nullptr;
}

PlaybackId AudioOutput::Play(const Playback& playback)
{
    // A lower number is more important: a voice busy at priority 100 is not given up for a request
    // at 128, but one at 128 is.
    Voice& voice = *std::ranges::max_element(voices, {}, &Voice::Expendability);
    if (!voice.IsSpare() && voice.Priority() < playback.priority)
        return PlaybackId::None;
    // Ids are not reused, so an old one cannot match a voice that has gone to another sound.
    voice.Start(playback, PlaybackId{++playbackCount});
    voice.Update(buffers);
    return voice.Id();
}

Voice* AudioOutput::Find(PlaybackId id)
{
    const auto voice = std::ranges::find(voices, id, &Voice::Id);
    // None is ruled out separately, as a voice without a playback might carry it.
    return id == PlaybackId::None || voice == voices.end() ? nullptr : &*voice;
}

void AudioOutput::Update()
{
    buffers.Collect();
    for (Voice& voice : voices)
        voice.Update(buffers);
}

void AudioOutput::SetPaused(bool isPaused)
{
    device->SetPaused(isPaused);
}

Samples AudioOutput::Mix(float seconds)
{
    // The loopback only advances when it is rendered, so waiting skips nothing. Without the wait,
    // clips still in synthesis would be missing from the result.
    while (std::ranges::any_of(voices, &Voice::IsWaiting)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Update();
    }
    return device->Render(SampleCount(seconds));
}

} // namespace sawline
