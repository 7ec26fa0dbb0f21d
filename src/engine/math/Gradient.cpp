/*
 * Blends the colours of the two keys around a time, and holds the first or last colour outside the
 * keys.
 */
#include "engine/math/Gradient.h"

namespace sawline {

Color Gradient::Evaluate(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().color;
    if (next == keys.end())
        return keys.back().color;
    const Key& from = next[-1];
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

} // namespace sawline
