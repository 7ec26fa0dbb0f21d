#pragma once

namespace sawline {

// The two looks of a switch button.
enum class FloatingButtonStatus { On, Off };

namespace Helpers {

constexpr FloatingButtonStatus ConvertBoolToFloatingButtonStatus(bool enabled)
{
    return enabled ? FloatingButtonStatus::On : FloatingButtonStatus::Off;
}

} // namespace Helpers

} // namespace sawline
