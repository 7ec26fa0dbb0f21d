#pragma once

#include "engine/math/Color.h"

#include <span>

// Small general aids for authoring tools. The game does not use them.
namespace sawline::Peltwick {

namespace Numeric {

Vec3 ToVector3XZ(Vec2 v);

// Hashes: the same input always gives the same result, in 0..1 or inside the circle.
float ToPseudoRandom(float x);
float ToPseudoRandom(Vec3 v);
Vec2 ToPseudoRandomInsideUnitCircle(float x);
Vec2 ToPseudoRandomInsideUnitCircle(Vec3 v);

template<class T>
bool IsInRange(T value, T min, T max)
{
    return min <= value && value <= max;
}

// From one range to another. For whole numbers the division comes first, and truncates.
template<class T>
T Remap(T value, T from1, T to1, T from2, T to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// "999", "1.5k", "2.0m".
std::string FormatNumber(int n);

Vec2Int Abs(Vec2Int v);
Vec2Int AtLeast(Vec2Int v, Vec2Int lowest);
Vec2Int AtMost(Vec2Int v, Vec2Int highest);
int MinAxis(Vec2Int v);
int MaxAxis(Vec2Int v);

} // namespace Numeric

namespace Colors {

Vec4 ToVector4(Color color);
Vec3 ToVector3(Color color);

// Alpha does not count.
bool CompareColorsWithTolerance(Color a, Color b, float tolerance);

} // namespace Colors

namespace Collections {

template<class List>
const auto& GetPseudoRandomElement(const List& list, float input)
{
    return list.at(FloorToInt(std::fmod(Numeric::ToPseudoRandom(input), 1.0f) * static_cast<float>(list.size())));
}

} // namespace Collections

} // namespace sawline::Peltwick
