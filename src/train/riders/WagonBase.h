#pragma once

#include "train/riders/BaseTrackUser.h"

#include <optional>

namespace sawline {

// A rider that is pulled.
class WagonBase : public BaseTrackUser {
public:
    // The room that the wagon takes in the train, which shrinks while it vanishes in a merge.
    float CustomLength() const { return customLength.value_or(length); }

    std::optional<float> customLength;
};

} // namespace sawline
