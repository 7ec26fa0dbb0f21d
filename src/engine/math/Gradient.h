#pragma once

#include "engine/math/Color.h"

#include <initializer_list>
#include <vector>

namespace sawline {

// Colours blended over time. Data files write it as one colour or as [[time, "#rrggbbaa"], ...].
class Gradient {
public:
    struct Key {
        float time;
        Color color;
    };

    Gradient(Color constant = Color::white) : keys{{0, constant}} {}
    Gradient(std::initializer_list<Key> keys) : keys(keys) {}

    Color Evaluate(float time) const;

    std::vector<Key> keys; // at least one, by rising time
};

} // namespace sawline
