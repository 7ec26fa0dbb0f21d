/*
 * Builds texts by adding a separator after each entry, so an empty list gives "{ }" as items and
 * an empty string when concatenated.
 */
#include "core/text/ListTexts.h"

namespace sawline::Helpers {

std::string ItemsListToJson(std::span<const ItemSummary> items)
{
    std::string text = "{ ";
    // The doubled braces are fmt's way to write a single one.
    for (const ItemSummary& item : items)
        text += fmt::format("{{id: {}, rarity: {}, level: {}}}, ", item.id, item.rarity, item.level);
    return text + "}";
}

std::string ConcatenateStrings(std::span<const std::string> texts, std::string_view divider)
{
    std::string joined;
    for (const std::string& text : texts)
        joined.append(text).append(divider);
    return joined;
}

} // namespace sawline::Helpers
