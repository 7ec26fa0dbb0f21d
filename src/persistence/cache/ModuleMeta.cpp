/*
 * Puts a module's slot, version and type name into one line of text; without a type the name is
 * blank.
 */
#include "persistence/cache/ModuleMeta.h"

#include <fmt/core.h>

namespace sawline {

std::string ToText(const ModuleMeta& meta)
{
    return fmt::format("id={0}, version={1}, type={2}", meta.id, meta.version, meta.type ? meta.type->fullName : "");
}

} // namespace sawline
