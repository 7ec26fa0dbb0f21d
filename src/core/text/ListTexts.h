#pragma once

#include "engine/math/Format.h"

#include <span>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace sawline::Helpers {

// What the analytics learn of an item.
struct ItemSummary {
    int id;
    std::string rarity;
    int level;
};

// "{ {id: 12, rarity: Rare, level: 3}, }". The dashboards parse this very form, although it is not JSON.
std::string ItemsListToJson(std::span<const ItemSummary> items);

// Every text followed by the divider, the last one too.
std::string ConcatenateStrings(std::span<const std::string> texts, std::string_view divider);

// An analytics event's parameters for the log, one to a line.
template<typename Map>
std::string DictionaryToLog(const Map& parameters)
{
    std::string text = "EventParams {\n";
    for (const auto& [key, value] : parameters) {
        if constexpr (requires { ToText(value); })
            text += fmt::format(" {}: {},\n", key, ToText(value));
        else
            text += fmt::format(" {}: {},\n", key, value);
    }
    return text + "}";
}

inline bool IsNullOrEmpty(const std::optional<std::string>& text)
{
    return !text || text->empty();
}

} // namespace sawline::Helpers
