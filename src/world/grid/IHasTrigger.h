#pragma once

#include "engine/math/OrderedSet.h"
#include "engine/math/Vector.h"

namespace sawline {

// Something that meets others by sharing a cell with them.
class IHasTrigger {
public:
    virtual const OrderedSet<Vec2Int>& Trigger() const = 0;

protected:
    ~IHasTrigger() = default;
};

} // namespace sawline
