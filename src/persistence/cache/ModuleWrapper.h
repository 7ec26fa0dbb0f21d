#pragma once

#include "persistence/cache/ModuleMeta.h"

namespace sawline {

struct ModuleWrapperMeta {
    std::string type;
    int version = 0;
    std::int64_t timeInBinary = 0; // the same in all files of one save
};
BOOST_DESCRIBE_STRUCT(ModuleWrapperMeta, (), (type, version, timeInBinary))

// What one file of the level cache holds.
struct ModuleWrapper {
    ModuleWrapperMeta meta;
    JsonValue value;
};
BOOST_DESCRIBE_STRUCT(ModuleWrapper, (), (meta, value))

} // namespace sawline
