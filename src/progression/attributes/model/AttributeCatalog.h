#pragma once

#include "engine/assets/Assets.h"
#include "progression/attributes/model/AttributeConfig.h"

namespace sawline {

// Every attribute of the game, by name.
struct AttributeCatalog {
    static constexpr auto file = "config/progression/AttributeCatalog.json";

    // Tells each attribute its name.
    void Validate()
    {
        for (auto& [name, config] : attributes)
            config.name = name;
    }

    OrderedMap<std::string, AttributeConfig> attributes;
};
BOOST_DESCRIBE_STRUCT(AttributeCatalog, (), (attributes))

// Other data files give an attribute by its name, such as "Detonate1".
void ReadJson(const JsonReader& reader, const AttributeConfig*& result);

} // namespace sawline
