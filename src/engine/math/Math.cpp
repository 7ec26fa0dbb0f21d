/*
 * Rounds, compares and wraps numbers. The integer conversions all end in TruncateToInt, and the
 * angle functions build on Repeat.
 */
#include "engine/math/Math.h"

#include <limits>

namespace sawline {

float Round(float value)
{
    return std::nearbyint(value);
}

double Round(double value)
{
    return std::nearbyint(value);
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamp lets NaN through, and converting NaN or a value out of range to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value)
{
    return TruncateToInt(Round(value));
}

int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b)
{
    // The tolerance is relative, so only zero itself is close to zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length)
{
    // The clamp catches rounding that would leave the range.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

} // namespace sawline
