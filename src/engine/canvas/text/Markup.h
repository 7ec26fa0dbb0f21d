#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace sawline {

// A character with what the tags around it say.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool isBold = false;
};

// Reads UTF-8 with <color=#rrggbb[aa]>, <color=name>, <size=38> and <b>, which nest. Any other tag is plain text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

std::string StripMarkup(std::string_view text);

} // namespace sawline
