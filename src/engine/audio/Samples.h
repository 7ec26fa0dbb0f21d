#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace sawline {

constexpr int sampleRate = 44100;

// Stereo sound: x is the left channel, y the right, and 1 is full scale.
using Samples = std::vector<glm::vec2>;

size_t SampleCount(float seconds);

// Levels, where 1 is full scale. The average and that of the loudest stretch are root mean squares.
float Peak(const Samples& samples);
float AverageLevel(const Samples& samples);
float LoudestLevel(const Samples& samples, size_t stretch);
float Decibels(float level);

} // namespace sawline
