#pragma once

#include "engine/assets/JsonReader.h"

#include <ranges>

namespace sawline {

// The JSON form of a record, as saves and requests hold it: members in the order of the describe line,
// enumerations as numbers. A type with a form of its own has a method `JsonValue ToJson() const`.
template<class T>
JsonValue ToJson(const T& value)
{
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_convertible_v<const T&, JsonValue>) {
        return value;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : JsonValue();
    } else if constexpr (Described<T>) {
        JsonValue::Object object;
        boost::mp11::mp_for_each<MembersOf<T>>([&](auto field) { object[field.name] = ToJson(value.*field.pointer); });
        return object;
    } else if constexpr (requires { typename T::Entry; }) {
        JsonValue::Object object;
        for (const auto& [key, member] : value)
            object[key] = ToJson(member);
        return object;
    } else if constexpr (std::ranges::range<T>) {
        JsonValue::Array array;
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        JsonValue::Array axes;
        for (int axis = 0; axis < T::length(); ++axis)
            axes.push_back(value[axis]);
        return axes;
    }
}

} // namespace sawline
