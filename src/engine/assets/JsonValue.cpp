/*
 * Converts between JSON text and the JsonValue tree, with the nlohmann library doing the text
 * work. Parse has the library build its own tree, which Import then moves over node by node; Write
 * goes the other way through Export and prints the result. Import and Export recurse once for each
 * level of nesting, so the depth limit in Parse also bounds the recursion for values that were
 * read from text.
 */
#include "engine/assets/JsonValue.h"

#include "engine/math/Format.h"

#include <nlohmann/json.hpp>

namespace sawline {

namespace {

using Json = nlohmann::ordered_json;

// Deeper texts are refused, since copying and comparing them recurses.
constexpr int maxDepth = 64;

JsonValue Import(Json& json)
{
    switch (json.type()) {
    case Json::value_t::boolean:
        return json.get<bool>();
    case Json::value_t::number_unsigned:
        // Whole numbers are held signed, so 9223372036854775808, one more than INT64_MAX, becomes
        // a double and may lose its low digits. Smaller ones fall through and fit.
        if (json.get<uint64_t>() > INT64_MAX)
            return json.get<double>();
        [[fallthrough]];
    case Json::value_t::number_integer:
        return json.get<int64_t>();
    case Json::value_t::number_float:
        return json.get<double>();
    case Json::value_t::string:
        // Moves the text out of the library's tree, which Parse drops right after the import.
        return std::move(json.get_ref<std::string&>());
    case Json::value_t::array: {
        JsonValue::Array array;
        array.reserve(json.size());
        for (Json& element : json)
            array.push_back(Import(element));
        return array;
    }
    case Json::value_t::object: {
        JsonValue::Object object;
        for (auto& [name, member] : json.get_ref<Json::object_t&>())
            object[name] = Import(member);
        return object;
    }
    default:
        return nullptr;
    }
}

Json Export(const JsonValue& value)
{
    if (const auto* flag = value.As<bool>())
        return *flag;
    if (const auto* whole = value.As<int64_t>())
        return *whole;
    if (const auto* number = value.As<double>())
        return *number;
    if (const auto* text = value.As<std::string>())
        return *text;

    // A new Json is null, and stays so when the value is of none of the kinds tried.
    Json json;
    if (const auto* array = value.As<JsonValue::Array>()) {
        json = Json::array();
        for (const JsonValue& element : *array)
            json.push_back(Export(element));
    } else if (const auto* object = value.As<JsonValue::Object>()) {
        json = Json::object();
        for (const auto& [name, member] : *object)
            json[name] = Export(member);
    }
    return json;
}

} // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : data(value) {}
JsonValue::JsonValue(int64_t value) : data(value) {}
// By way of the float's own text, 0.1f is stored as the double 0.1 and not as 0.10000000149.
// Infinities and NaN skip the text and are widened directly.
JsonValue::JsonValue(float value) : data(std::isfinite(value) ? *ParseDouble(ToText(value)) : double{value}) {}
JsonValue::JsonValue(double value) : data(value) {}
JsonValue::JsonValue(std::string value) : data(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : data(std::string(value)) {}
JsonValue::JsonValue(const char* value) : data(std::string(value)) {}
JsonValue::JsonValue(Array value) : data(std::move(value)) {}
JsonValue::JsonValue(Object value) : data(std::move(value)) {}

JsonValue JsonValue::Parse(std::string_view text)
{
    // The parser calls this while it reads, so a text that is too deep is given up before its
    // whole tree exists.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= maxDepth ? true : throw DataError("it is nested too deeply");
    };
    try {
        Json json = Json::parse(text, limitDepth, true, true);
        return Import(json);
    } catch (const Json::exception& error) {
        // The library's messages start with a bracketed tag and a space, which are cut off.
        // Without a space, find returns npos, and npos + 1 wraps to 0, which keeps the whole
        // message.
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find(' ') + 1)));
    }
}

std::string JsonValue::Write(Layout layout) const
{
    // An indent of -1 puts everything on one line. Invalid UTF-8 is written as the replacement
    // character, where the default handler would throw.
    return Export(*this).dump(layout == Layout::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::optional<double> JsonValue::AsNumber() const
{
    // Beyond 2^53 the double may be a rounded neighbour of the whole number.
    if (const auto* whole = As<int64_t>())
        return static_cast<double>(*whole);
    const auto* number = As<double>();
    return number ? std::optional(*number) : std::nullopt;
}

const JsonValue* JsonValue::Find(std::string_view member) const
{
    const auto* object = As<Object>();
    return object ? object->Find(member) : nullptr;
}

JsonValue& JsonValue::operator[](const std::string& member)
{
    // Because null turns into an object, members can be chained: value["a"]["b"] on a null value
    // creates both levels.
    if (IsNull())
        data = Object();
    auto* object = As<Object>();
    if (!object)
        throw DataError(member + ": only an object has members");
    return (*object)[member];
}

bool JsonValue::operator==(const JsonValue& other) const
{
    // The variant compares the kind first, so the whole number 1 and the double 1.0 are not equal.
    return data == other.data;
}

} // namespace sawline
