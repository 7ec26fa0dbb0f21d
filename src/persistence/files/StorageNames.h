#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The members' names are the folders of the saves: Latest/Cache/Main, Backup/Longterm/Inventory.

enum class StorageState { Latest, Backup };
BOOST_DESCRIBE_ENUM(StorageState, Latest, Backup)

enum class StorageType { Cache, Longterm };
BOOST_DESCRIBE_ENUM(StorageType, Cache, Longterm)

enum class CacheType { Main, EventName_1 };
BOOST_DESCRIBE_ENUM(CacheType, Main, EventName_1)

// The modules of the long-term store.
enum class Module { Tutorials, Inventory, Milestones, UserMetrics, UserProgress };
BOOST_DESCRIBE_ENUM(Module, Tutorials, Inventory, Milestones, UserMetrics, UserProgress)

} // namespace sawline
