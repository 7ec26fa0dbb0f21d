#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace sawline {

// A JSON text in memory. Objects keep the order of their members, and whole numbers keep all 64 bits.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = OrderedMap<std::string, JsonValue>;
    enum class Layout { Compact, Indented };

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(int64_t value);
    template<std::integral T>
    JsonValue(T value) : JsonValue(static_cast<int64_t>(value))
    {
    }
    JsonValue(float value); // written in its own shortest form, not that of the nearest double
    JsonValue(double value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    JsonValue(const char* value);
    JsonValue(Array value);
    JsonValue(Object value);

    // Throws a DataError for anything but one whole JSON text. Comments are allowed.
    static JsonValue Parse(std::string_view text);

    // A floating-point number always has a fraction or an exponent; one that is not finite is written as null.
    std::string Write(Layout layout = Layout::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }

    // The value if it is of that kind (bool, int64_t, double, std::string, Array or Object), otherwise null.
    template<class T>
    const T* As() const
    {
        return std::get_if<T>(&data);
    }
    template<class T>
    T* As()
    {
        return std::get_if<T>(&data);
    }

    // Either kind of number.
    std::optional<double> AsNumber() const;

    // An object's member; null when it has none of that name or this is no object.
    const JsonValue* Find(std::string_view member) const;

    // An object's member, added if need be. A null value becomes an object.
    JsonValue& operator[](const std::string& member);

    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> data;
};

} // namespace sawline
