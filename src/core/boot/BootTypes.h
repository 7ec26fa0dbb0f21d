#pragma once

#include <boost/describe.hpp>

#include <vector>

namespace sawline {

// Systems boot in groups, and within a group by kind.
enum class BootType { Essential, NonEssential, Debug };
BOOST_DESCRIBE_ENUM(BootType, Essential, NonEssential, Debug)

enum class SystemType { GameLoop, Service, UserTargeting, Debug };

// The groups to boot, in order.
struct SystemsBootPreset {
    std::vector<BootType> BootGroups;
    bool IsEditorOnly = false; // meant for authoring tools: the game boots nothing from it
};
BOOST_DESCRIBE_STRUCT(SystemsBootPreset, (), (BootGroups, IsEditorOnly))

} // namespace sawline
