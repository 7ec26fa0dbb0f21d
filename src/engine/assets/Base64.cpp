/*
 * Converts between bytes and base64 text. Both directions push bits into the low end of one number
 * and take them from the top of those still due, six at a time for a letter or eight for a byte.
 */
#include "engine/assets/Base64.h"

#include <cstdint>

namespace sawline::Base64 {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(std::string_view bytes)
{
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        // The cast keeps a negative char from filling the upper bits with ones.
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += alphabet[bits >> (bitCount - 6) & 63];
    }
    // Zeros fill up the last letter: "M" is 01001101, which gives T for 010011 and Q for 010000,
    // then "==".
    if (bitCount > 0)
        text += alphabet[bits << (6 - bitCount) & 63];
    // The outer remainder turns 4 into 0 when the length already fits.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> Decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // At most two signs go; one left anywhere else fails the alphabet lookup below.
    if (text.ends_with('='))
        text.remove_suffix(text.ends_with("==") ? 2 : 1);

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const size_t digit = alphabet.find(letter);
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast drops older bits above the eight that are due.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace sawline::Base64
