/*
 * Finds the two keys around a time and runs a cubic between them, whose slope at either key comes
 * from SlopeAt. Both functions rely on the keys being sorted by time and on there being at least
 * one.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace sawline {

float Curve::Evaluate(float time) const
{
    // The first key later than the time, so a time equal to a key starts the span after it, and
    // the span divided by below is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const size_t index = next - keys.begin();
    const Key& from = keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // The bends measure how far the end slopes stray from the straight line. Both are zero with
    // two keys, and their factor t * (1 - t) vanishes at the keys, so the curve meets them
    // exactly.
    const float bendOut = SlopeAt(index - 1) * span - rise;
    const float bendIn = rise - SlopeAt(index) * span;
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) + bendIn * t);
}

float Curve::SlopeAt(size_t index) const
{
    const auto slopeAfter = [this](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    if (index == 0)
        return slopeAfter(0);
    const float before = slopeAfter(index - 1);
    if (index + 1 == keys.size())
        return before;
    // The harmonic mean of the neighbouring slopes, flat at a peak, keeps the line between its keys.
    const float after = slopeAfter(index);
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace sawline
