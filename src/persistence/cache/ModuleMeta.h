#pragma once

#include "engine/assets/JsonWriter.h"

#include <any>

namespace sawline {

// One kind of module: its name in the save files, and its way to and from JSON.
struct ModuleType {
    template<class T>
    static const ModuleType& Of()
    {
        static const ModuleType type{T::storedTypeName, typeid(T),
                                     [](const std::any& value) { return ToJson(std::any_cast<const T&>(value)); },
                                     [](const JsonValue& json) { return std::any(FromJson<T>(json)); }};
        return type;
    }

    // The last part of the full name, after which the module's file is named.
    std::string_view Name() const { return fullName.substr(fullName.rfind('.') + 1); }

    std::string_view fullName;
    const std::type_info& info;
    JsonValue (*write)(const std::any& value);
    std::any (*read)(const JsonValue& json);
};

// Describes one slot of a ModulesContainer.
struct ModuleMeta {
    int id = 0; // the slot's position
    int version = 0;
    const ModuleType* type = nullptr;

    bool operator==(const ModuleMeta&) const = default;
};

std::string ToText(const ModuleMeta& meta);

} // namespace sawline
