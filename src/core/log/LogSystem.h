#pragma once

#include "engine/math/Vector.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sawline {

enum class LogCategory {
    Undefined = 0,
    SystemsBootstrapper = 1,
    Persistance = 2,
    AttributeSystem = 4,
    ItemSystem = 5,
    SDK = 6,
    Nitro = 7,
};
BOOST_DESCRIBE_ENUM(LogCategory, Undefined, SystemsBootstrapper, Persistance, AttributeSystem, ItemSystem, SDK, Nitro)

enum class LogColor { White, Red, Green, Yellow, Cyan, Orange };
enum class LogType { Message, Warning, Error };

// The colour's name for a log viewer. The plain log does not show colours.
std::string_view DisplayName(LogColor color);

// The game's log: a line is written only while its category is switched on in the GameConfig.
class LogSystem {
public:
    static inline std::vector<LogCategory> ActiveCategories;

    // A plain white message.
    static void Log(std::string_view log, LogCategory category);
    static void Log(std::string_view log, LogColor color, LogCategory category, LogType logType = LogType::Message);
    // For a text that is costly to make: `getLog` runs only when the line will be written.
    static void Log(const std::function<std::string()>& getLog, LogColor color, LogCategory category,
                    LogType logType = LogType::Message);
    static void Log(LogColor color, LogCategory category, std::initializer_list<std::string_view> logParts);

    static void LogVector3(Vec3 vector, std::string_view prefix, LogColor color, LogCategory category);
    static void LogVector2(Vec2 vector, std::string_view prefix, LogColor color, LogCategory category);
};

} // namespace sawline
