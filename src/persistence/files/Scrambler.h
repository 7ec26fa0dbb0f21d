#pragma once

#include <string>
#include <string_view>

namespace sawline {

// Makes a text unreadable, or readable again: each of its UTF-16 code units is XORed with the code word's letters in
// turn. Both texts are UTF-8, and the scrambled one may hold NUL. This deters casual edits; it keeps no secret.
std::string Scramble(std::string_view text);

} // namespace sawline
