#pragma once

#include <initializer_list>
#include <vector>

namespace sawline {

// A smooth line through keys that never overshoots them, level before the first and after the last.
// Two keys give a straight line. Data files write it as a number or as [[time, value], ...].
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve(float constant = 0) : keys{{0, constant}} {}
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    float Evaluate(float time) const;

    std::vector<Key> keys; // at least one, by rising time

private:
    float SlopeAt(size_t index) const;
};

} // namespace sawline
