/*
 * Demangles a type's name and cuts out the listed scopes wherever they occur, so
 * `sawline::Ref<sawline::Text>` becomes `Ref<Text>`.
 */
#include "engine/scene/TypeName.h"

#include <boost/core/demangle.hpp>

#include <string_view>

namespace sawline {

std::string TypeName(const std::type_info& type)
{
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view scope : {"sawline::", "(anonymous namespace)::"})
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope))
            name.erase(at, scope.size());
    return name;
}

} // namespace sawline
