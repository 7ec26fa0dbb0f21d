#pragma once

#include "engine/math/Vector.h"

namespace sawline {

// The one scale of margins and gaps, in reference pixels.
namespace Space {
inline constexpr float tiny = 8;
inline constexpr float small = 16;
inline constexpr float medium = 24;
inline constexpr float large = 40;
inline constexpr float huge = 64;
} // namespace Space

// The usual sizes of things, in reference pixels.
namespace Sizes {
inline constexpr float touchTarget = 130; // smaller controls take touches beyond their edges
inline const Vec2 button{440, 156};
inline const Vec2 smallButton{300, 132};
inline const Vec2 iconButton{144, 150};
inline const Vec2 pill{290, 76};
inline const Vec2 badge{64, 64};
inline const Vec2 slot{224, 224};
inline const Vec2 onOffSwitch{210, 104};
} // namespace Sizes

} // namespace sawline
