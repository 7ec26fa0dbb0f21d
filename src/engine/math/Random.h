#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace sawline {

// A small seedable generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    // Integer ranges are open at the top (an empty one gives `min`); float ranges are closed.
    int Range(int min, int max);
    float Range(float min, float max);
    float Value();

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    uint64_t state;

private:
    uint32_t Next();
};

// The game's one generator. Looks that must not disturb it, such as particles, keep a generator of their own.
namespace Random {

void InitState(int seed);
uint64_t State();
void Restore(uint64_t state);

int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

} // namespace Random

} // namespace sawline
