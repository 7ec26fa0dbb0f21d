/*
 * Prints each line to standard error, then passes it without the prefix to the listeners in the
 * order they were added.
 */
#include "engine/platform/Log.h"

#include <array>
#include <cstdio>
#include <vector>

namespace sawline::Log {

namespace {
std::vector<Listener> listeners;
}

void Write(LogLevel level, std::string_view text)
{
    // Indexed by LogLevel, so the order must match the enum's.
    static constexpr std::array prefixes{"", "Warning: ", "Error: ", "Exception: "};
    // The view need not end in a zero, so its length goes along.
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<size_t>(level)], static_cast<int>(text.size()), text.data());
    for (const Listener& listener : listeners)
        listener(level, text);
}

void Message(std::string_view text)
{
    Write(LogLevel::Message, text);
}

void Warning(std::string_view text)
{
    Write(LogLevel::Warning, text);
}

void Error(std::string_view text)
{
    Write(LogLevel::Error, text);
}

void AddListener(Listener listener)
{
    listeners.push_back(std::move(listener));
}

} // namespace sawline::Log
