#pragma once

#include "engine/scene/Ref.h"

namespace sawline {

class StaticAttributesContainer;

// Keeps the global modifiers in step with the static attributes. Every contributor counts in full.
class StaticAttributesHandler : public Tracked {
public:
    explicit StaticAttributesHandler(StaticAttributesContainer& container);
};

} // namespace sawline
