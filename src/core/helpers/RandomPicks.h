#pragma once

#include "engine/math/Random.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace sawline {

// One option of a loot table: a quantity and its weight or probability.
struct QuantityChance {
    float Chance = 0;
    int Quantity = 0;
};
BOOST_DESCRIBE_STRUCT(QuantityChance, (), (Chance, Quantity))

namespace Helpers {

// Reseeds the game's generator from the clock.
void ResetRandomState();

// Shuffling has a generator of its own, so that it does not disturb a seeded sequence of the game's.
RandomGenerator& ShuffleGenerator();

} // namespace Helpers

// A number from x to y, both included.
float GetRandomValue(Vec2 range);

// Throws when there is nothing to pick from.
template<class List>
    requires requires(const List& list) { list.at(0); }
const auto& GetRandomValue(const List& options)
{
    return options.at(Random::Range(0, static_cast<int>(options.size())));
}

// A shuffled copy.
template<class T>
[[nodiscard]] std::vector<T> Shuffle(std::vector<T> list)
{
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Helpers::ShuffleGenerator().Range(0, count)], list[count - 1]);
    return list;
}

} // namespace sawline
