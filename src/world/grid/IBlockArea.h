#pragma once

#include "core/grid/BoundingBox2D.h"

namespace sawline {

// Something that the track must not be rerouted through.
class IBlockArea {
public:
    virtual BoundingBox2D BlockedArea() const = 0;

protected:
    ~IBlockArea() = default;
};

} // namespace sawline
