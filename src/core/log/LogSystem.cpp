/*
 * Funnels each helper and overload into the one Log that takes a LogType and text, which checks
 * the category against ActiveCategories and passes the text to the engine's log by severity. The
 * overloads that join parts or format a vector do their work before that check, so a switched-off
 * category still pays for it. The colour is carried along but does not reach the output.
 */
#include "core/log/LogSystem.h"

#include "core/helpers/Lists.h"
#include "engine/math/Format.h"
#include "engine/platform/Log.h"

#include <fmt/core.h>

namespace sawline {

std::string_view DisplayName(LogColor color)
{
    static constexpr std::string_view names[] = {"white", "red", "green", "yellow", "cyan", "orange"};
    const auto index = static_cast<size_t>(color);
    // The table follows the order of the enum, from White at 0 to Orange at 5. A value cast from
    // outside that range gives an empty name instead of a read past the end.
    return index < std::size(names) ? names[index] : "";
}

void LogSystem::Log(std::string_view log, LogCategory category)
{
    Log(log, LogColor::White, category);
}

void LogSystem::Log(std::string_view log, LogColor, LogCategory category, LogType logType)
{
    if (!Contains(ActiveCategories, category))
        return;
    switch (logType) {
    case LogType::Message:
        return sawline::Log::Message(log);
    case LogType::Warning:
        return sawline::Log::Warning(log);
    case LogType::Error:
        return sawline::Log::Error(log);
    }
}

void LogSystem::Log(const std::function<std::string()>& getLog, LogColor color, LogCategory category, LogType logType)
{
    // The overload called below checks again; this first check is what keeps getLog from running
    // for nothing.
    if (Contains(ActiveCategories, category))
        Log(getLog(), color, category, logType);
}

void LogSystem::Log(LogColor color, LogCategory category, std::initializer_list<std::string_view> logParts)
{
    std::string log;
    for (std::string_view part : logParts)
        log += part;
    Log(log, color, category);
}

void LogSystem::LogVector3(Vec3 vector, std::string_view prefix, LogColor color, LogCategory category)
{
    Log(fmt::format("{0}(x: {1}, y: {2}, z: {3})", prefix, ToText(vector.x), ToText(vector.y), ToText(vector.z)), color,
        category);
}

void LogSystem::LogVector2(Vec2 vector, std::string_view prefix, LogColor color, LogCategory category)
{
    Log(fmt::format("{0}(x: {1}, y: {2})", prefix, ToText(vector.x), ToText(vector.y)), color, category);
}

} // namespace sawline
