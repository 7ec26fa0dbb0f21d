#pragma once

#include <algorithm>
#include <cmath>

namespace sawline {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;

// Unlike std::clamp this accepts a range whose ends have crossed, and then prefers the lower end.
template<class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

// Interpolation of numbers, vectors and colours.
template<class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t)
{
    return from + (to - from) * t;
}

template<class T>
    requires(!std::is_integral_v<T>)
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where the value lies between the two ends, as 0..1; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Rounding sends halves to the even neighbour. Integer results saturate, and are 0 for NaN.
float Round(float value);
double Round(double value);
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

// 1 for zero and above, otherwise -1.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);

// Wraps into 0..length, or runs there and back.
float Repeat(float value, float length);
float PingPong(float value, float length);

// Degrees, the short way round.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

} // namespace sawline
