#pragma once

#include <functional>
#include <string_view>

namespace sawline {

// An exception is one that left a handler or a routine and reached the engine.
enum class LogLevel { Message, Warning, Error, Exception };

// The process's log. Lines go to standard error and to whoever listens.
namespace Log {

using Listener = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);
void Message(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

// Listeners stay for the rest of the process.
void AddListener(Listener listener);

} // namespace Log

} // namespace sawline
