/*
 * Resolves an attribute name in JSON to a pointer into the catalog, and fails the read for unknown
 * names.
 */
#include "progression/attributes/model/AttributeCatalog.h"

namespace sawline {

void ReadJson(const JsonReader& reader, const AttributeConfig*& result)
{
    const auto name = reader.Read<std::string>();
    result = Config<AttributeCatalog>().attributes.Find(name);
    if (!result)
        reader.Fail("there is no attribute \"" + name + "\"");
}

} // namespace sawline
