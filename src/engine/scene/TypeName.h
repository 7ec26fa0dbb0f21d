#pragma once

#include <string>
#include <typeinfo>

namespace sawline {

// A class's name as the source writes it, without the game's namespace.
std::string TypeName(const std::type_info& type);

} // namespace sawline
