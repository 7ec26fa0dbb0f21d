/*
 * Turns a level index into a display name or an analytics id, the latter from a two-digit number
 * and the name in snake case.
 */
#include "progression/levels/LevelNamesProvider.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace sawline::LevelNamesProvider {

std::string GetLevelName(int index)
{
    // Unlike GetLevelId, this throws for an index outside the list; a negative one converts to a
    // huge unsigned value.
    return std::string(LevelNames.at(index));
}

std::string GetLevelId(int index)
{
    if (index < 0 || index >= std::ssize(LevelNames)) {
        Log::Error("Invalid level index!");
        return "";
    }
    return fmt::format("{:02}_{}", index + 1, ConvertToSnakeCase(LevelNames[index]));
}

std::string ConvertToSnakeCase(std::string_view input)
{
    // Also true for empty input. Without it, two blanks would become "__".
    if (std::ranges::all_of(input, [](unsigned char character) { return std::isspace(character); }))
        return "";

    std::string converted;
    // Unsigned, because the character functions are undefined for negative values.
    for (const unsigned char character : input) {
        if (std::isspace(character))
            converted += '_';
        else if (std::isalnum(character))
            converted += static_cast<char>(std::tolower(character));
    }
    return converted;
}

} // namespace sawline::LevelNamesProvider
