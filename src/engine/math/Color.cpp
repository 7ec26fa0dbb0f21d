/*
 * Converts colours from and to the hex text of the data files.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <charconv>

namespace sawline {

std::optional<Color> Color::Parse(std::string_view hex)
{
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#')
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hex digit, so all of them must have been
    // read.
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // "#FF800080" splits into FF8000 and an alpha of 128 / 255.
    return hex.size() == 7 ? FromHex(bits) : FromHex(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

std::string Color::ToHex() const
{
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace sawline
