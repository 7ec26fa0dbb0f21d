/*
 * Small pure functions for numbers, vectors and colours. The pseudo-random ones turn their input
 * into an angle, hash its sine, and for a point combine two such hashes.
 */
#include "devtools/toolkit/Numeric.h"

#include "engine/math/Format.h"

namespace sawline::Peltwick {

namespace Numeric {

namespace {

float Hash(float angle, float scale)
{
    // fract subtracts the floor, so a negative product still lands in 0..1: -0.25 gives 0.75.
    return glm::fract(std::sin(angle) * scale);
}

Vec2 IntoUnitCircle(float u, float v)
{
    const Vec2 point = Vec2(u, v) * 2.0f - 1.0f;
    // A point beyond the rim is pulled onto it: (1, 1) becomes about (0.71, 0.71). The lower bound
    // of 1 leaves inner points alone and avoids a division by zero at the centre.
    return point / std::max(glm::length(point), 1.0f);
}

} // namespace

Vec3 ToVector3XZ(Vec2 v)
{
    return {v.x, 0, v.y};
}

float ToPseudoRandom(float x)
{
    return Hash(x * 12.9898f + 78.233f, 43758.547f);
}

float ToPseudoRandom(Vec3 v)
{
    return Hash(glm::dot(v, {12.9898f, 78.233f, 45.654f}), 43758.547f);
}

Vec2 ToPseudoRandomInsideUnitCircle(float x)
{
    // The second hash has factors of its own; with the same ones u would equal v, and the points
    // would lie on a diagonal.
    return IntoUnitCircle(ToPseudoRandom(x), Hash(x * 43.2321f + 19.133f, 37234.87f));
}

Vec2 ToPseudoRandomInsideUnitCircle(Vec3 v)
{
    return IntoUnitCircle(ToPseudoRandom(v), Hash(glm::dot(v, {43.2321f, 19.133f, 71.411f}), 37234.87f));
}

std::string FormatNumber(int n)
{
    if (n < 1000)
        return ToText(n);
    return n < 1'000'000 ? ToFixed(n / 1e3, 1) + "k" : ToFixed(n / 1e6, 1) + "m";
}

Vec2Int Abs(Vec2Int v)
{
    return glm::abs(v);
}

Vec2Int AtLeast(Vec2Int v, Vec2Int lowest)
{
    return glm::max(v, lowest);
}

Vec2Int AtMost(Vec2Int v, Vec2Int highest)
{
    return glm::min(v, highest);
}

int MinAxis(Vec2Int v)
{
    return std::min(v.x, v.y);
}

int MaxAxis(Vec2Int v)
{
    return std::max(v.x, v.y);
}

} // namespace Numeric

namespace Colors {

Vec4 ToVector4(Color color)
{
    return color.ToVec4();
}

Vec3 ToVector3(Color color)
{
    return color.ToVec4();
}

bool CompareColorsWithTolerance(Color a, Color b, float tolerance)
{
    // Measures the distance over the three channels together, not channel by channel.
    const Vec3 difference = ToVector3(a - b);
    return glm::dot(difference, difference) <= tolerance * tolerance;
}

} // namespace Colors

} // namespace sawline::Peltwick
