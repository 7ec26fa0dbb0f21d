/*
 * Draws reproducible numbers and points from a single 64-bit state. Range, Value and the shapes
 * all draw through Next, so changing how many draws one of them makes, or their order, shifts what
 * follows. The functions in Random forward to one shared generator, whose state can be read and
 * put back to repeat a sequence.
 */
#include "engine/math/Random.h"

namespace sawline {

uint32_t RandomGenerator::Next()
{
    // A counter through a strong mixer, so that neighbouring seeds give unrelated numbers.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Counted in 64 bits, because the distance between two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the draw from 0..2^32 down to 0..count: with a count of 6, a draw of 2^31 gives 3.
    // The draw stays below 2^32, so max is not reached.
    return static_cast<int>(min + static_cast<int64_t>(Next() * count >> 32));
}

float RandomGenerator::Range(float min, float max)
{
    return Clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Value()
{
    // A float holds 24 bits exactly, and dividing by the largest such number makes both 0 and 1
    // possible.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * pi);
    // The square root evens out the area; without it points would crowd at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    // Drawn in a statement of its own, since the operands of a product have no fixed order.
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere()
{
    // Bands of equal height on a sphere have equal area, so an even height gives even points.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * pi);
    const float radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

namespace Random {

namespace {
RandomGenerator generator;
}

void InitState(int seed)
{
    generator = RandomGenerator(static_cast<uint32_t>(seed));
}

uint64_t State()
{
    return generator.state;
}

void Restore(uint64_t state)
{
    generator.state = state;
}

int Range(int min, int max)
{
    return generator.Range(min, max);
}

float Range(float min, float max)
{
    return generator.Range(min, max);
}

float Value()
{
    return generator.Value();
}

Vec2 InsideUnitCircle()
{
    return generator.InsideUnitCircle();
}

Vec3 InsideUnitSphere()
{
    return generator.InsideUnitSphere();
}

Vec3 OnUnitSphere()
{
    return generator.OnUnitSphere();
}

} // namespace Random

} // namespace sawline
