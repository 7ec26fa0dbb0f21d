/*
 * Converts seconds to sample counts and measures how loud stereo sound is, as a peak or as the
 * root mean square of its loudest window.
 */
#include "engine/audio/Samples.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace sawline {

size_t SampleCount(float seconds)
{
    // The product is taken in double, since a float cannot hold every whole number past 16777216,
    // which is about 380 s of samples.
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * sampleRate));
}

float Peak(const Samples& samples)
{
    float peak = 0;
    for (const glm::vec2& sample : samples)
        peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

float AverageLevel(const Samples& samples)
{
    return LoudestLevel(samples, samples.size());
}

float LoudestLevel(const Samples& samples, size_t stretch)
{
    const auto powerAt = [&](size_t at) { return static_cast<double>(glm::dot(samples[at], samples[at])) / 2; };
    double energy = 0;
    double mostEnergy = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        // The window slides by adding the newest sample and dropping the one that leaves. A sound
        // shorter than `stretch` is still divided by `stretch`, as if silence followed it.
        energy += powerAt(index) - (index >= stretch ? powerAt(index - stretch) : 0);
        mostEnergy = std::max(mostEnergy, energy);
    }
    return static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(stretch)));
}

float Decibels(float level)
{
    return 20 * std::log10(level);
}

} // namespace sawline
