/*
 * A plain colour value with arithmetic on all four channels, alpha included. Results are not
 * clamped, so sums may exceed 1 and differences may fall below 0; ToHex clamps when it writes.
 */
#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sawline {

// A colour as it is shown, channels 0..1, alpha not premultiplied. Data files write it "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, as the type is incomplete inside its own body; the definitions follow
    // below it.
    static const Color white;
    static const Color black;
    static const Color clear;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // 0xFF8000 gives 1, 0.502 and 0 with full alpha; bits above the lowest 24 are ignored.
    static constexpr Color FromHex(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    std::string ToHex() const;

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Tints channel by channel: white changes nothing, and the alphas multiply too.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

} // namespace sawline
