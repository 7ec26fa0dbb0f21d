#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// A developer's note, pinned to an object.
class VertexDebug : public Component {
public:
    std::string Debug;
};

} // namespace sawline
