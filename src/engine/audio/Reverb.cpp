/*
 * Builds an artificial room by sending the mono mix of a sound through six parallel feedback delay
 * lines, whose sum then passes through three all-pass filters in series. AddReverb does this twice
 * on the still unchanged dry samples, with longer delays for the right channel so that the two
 * sides differ, and only then adds both results to the sound.
 */
#include "engine/audio/Reverb.h"

#include <array>

namespace sawline {
namespace {

// Delays in samples, all prime so that their echoes seldom coincide.
constexpr std::array<size_t, 6> echoDelays = {1097, 1223, 1361, 1499, 1637, 1783};
constexpr std::array<size_t, 3> diffuserDelays = {541, 347, 113};
constexpr size_t rightChannelOffset = 30;

// Keeps the dying echoes out of the denormal range, where arithmetic is very slow.
constexpr float noiseFloor = 1e-15f;

void AddEchoes(std::vector<float>& wet, const Samples& dry, size_t delay, float decayTime)
{
    constexpr float brightness = 0.6f;
    // An echo loses 60 dB in decayTime seconds. At a delay of 1097 samples and 0.7 s, one trip
    // lasts 0.025 s and keeps about 0.78 of the level.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / sampleRate / decayTime);
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t index = 0, at = 0; index < dry.size(); ++index, at = at + 1 == delay ? 0 : at + 1) {
        // A one-pole low-pass inside the loop, so high frequencies die sooner than low ones.
        dulled += brightness * (line[at] - dulled);
        wet[index] += dulled;
        line[at] = (dry[index].x + dry[index].y) / 2 + feedback * dulled + noiseFloor;
    }
}

void Diffuse(std::vector<float>& wet, size_t delay)
{
    constexpr float feedback = 0.6f;
    std::vector<float> line(delay);
    for (size_t index = 0, at = 0; index < wet.size(); ++index, at = at + 1 == delay ? 0 : at + 1) {
        const float delayed = line[at];
        // Feeding back and subtracting with the same factor makes this an all-pass: it smears the
        // echoes in time but keeps the balance of frequencies.
        line[at] = wet[index] + feedback * delayed;
        wet[index] = delayed - feedback * line[at];
    }
}

std::vector<float> RoomOf(const Samples& dry, size_t delayOffset, float decayTime)
{
    std::vector<float> wet(dry.size());
    for (const size_t delay : echoDelays)
        AddEchoes(wet, dry, delay + delayOffset, decayTime);
    for (const size_t delay : diffuserDelays)
        Diffuse(wet, delay + delayOffset);
    return wet;
}

} // namespace

void AddReverb(Samples& samples, float amount, float decayTime)
{
    const std::vector<float> left = RoomOf(samples, 0, decayTime);
    const std::vector<float> right = RoomOf(samples, rightChannelOffset, decayTime);
    const float gain = amount / std::sqrt(static_cast<float>(echoDelays.size()));
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] += gain * glm::vec2(left[index], right[index]);
}

} // namespace sawline
