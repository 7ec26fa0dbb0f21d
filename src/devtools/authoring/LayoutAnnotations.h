#pragma once

#include "engine/math/Vector.h"

#include <optional>
#include <string>

// How an editor of configurations should lay out a field. Nothing reads these while the game runs.
namespace sawline {

struct BoxGroupAttribute {
    std::string ID;
    std::string Label;
    float VerticalMargin = 0;
    float HorizontalMargin = 0;
};

struct HorizontalGroupAttribute {
    std::string ID;
    float VerticalMargin = 0;
    float HorizontalMargin = 0;
};

struct ButtonWithMarginsAttribute {
    std::optional<std::string> Name;
    Vec4 Margins; // top, bottom, left, right
};

struct DisableTabsSwitchingIfAttribute {
    std::string Condition; // the name of a member
};

} // namespace sawline
