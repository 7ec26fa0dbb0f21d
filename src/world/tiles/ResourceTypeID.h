#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The kinds of resource tile. Only Default drops collectables; the others pay out when they break.
enum class ResourceTypeID { Default, Gold, Firework, WoodenBox, Nitro };
BOOST_DESCRIBE_ENUM(ResourceTypeID, Default, Gold, Firework, WoodenBox, Nitro)

} // namespace sawline
