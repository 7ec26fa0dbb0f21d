#pragma once

#include <string>

namespace sawline {

// The standard name of a status that is no success, such as "NotFound"; its number when it has none.
std::string HttpStatusName(int status);

} // namespace sawline
