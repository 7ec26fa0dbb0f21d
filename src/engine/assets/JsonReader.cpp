/*
 * Reads places in a JSON tree as typed values and reports what does not fit. Each child reader
 * points to its parent, and that chain is followed back to the root when an error needs its path.
 * The ReadJson overloads here check the kind of value first and its content second, so that the
 * message tells which was wrong.
 */
#include "engine/assets/JsonReader.h"

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"

#include <fmt/core.h>

namespace sawline {

namespace {

template<class T>
const T& Expect(const JsonReader& reader, std::string_view kind)
{
    // The result refers into the JSON tree, so it is valid no longer than the tree.
    const T* value = reader.value.As<T>();
    if (!value)
        reader.Fail(fmt::format("expected {}", kind));
    return *value;
}

// One value for all times, or [[time, value], ...].
template<class Value, class Key>
void ReadKeys(const JsonReader& reader, std::vector<Key>& keys)
{
    // Whatever is not a list counts as the single value: 3 becomes one key at time 0 with value 3.
    if (!reader.value.As<JsonValue::Array>()) {
        keys = {Key{0, reader.Read<Value>()}};
        return;
    }
    keys.clear();
    for (size_t i = 0; i < reader.Elements().size(); ++i) {
        const JsonReader key = reader.Element(i);
        // Called just for its check that the key is a pair.
        key.Elements(2);
        keys.push_back({key.Element(0).Read<float>(), key.Element(1).Read<Value>()});
        // Equal times fail as well. The error is raised on the later key, so its index appears in
        // the path.
        if (i > 0 && keys[i].time <= keys[i - 1].time)
            key.Fail("the times must rise");
    }
    // An empty list passes the loop without an error, so it is refused here.
    if (keys.empty())
        reader.Fail("expected at least one key");
}

} // namespace

JsonReader::JsonReader(const JsonValue& root, std::string_view source, Strictness strictness)
    : value(root), strictness(strictness), name(source)
{
}

// Takes over the strictness, so one choice at the root holds for the whole tree.
JsonReader::JsonReader(const JsonValue& value, const JsonReader& parent, std::string_view name, size_t index)
    : value(value), strictness(parent.strictness), parent(&parent), name(name), index(index)
{
}

std::string JsonReader::Path() const
{
    if (!parent)
        return std::string(name);
    // An element has no name and shows its index. The root is the reader without a parent, and its
    // members follow a colon: "a.json: rows[2].name".
    if (parent->value.As<JsonValue::Array>())
        return fmt::format("{}[{}]", parent->Path(), index);
    return fmt::format("{}{}{}", parent->Path(), parent->parent ? "." : ": ", name);
}

void JsonReader::Fail(std::string_view reason) const
{
    throw DataError(fmt::format("{}: {}", Path(), reason));
}

void JsonReader::Fail(std::string_view member, std::string_view reason) const
{
    // A missing member has no value to read, so a temporary reader borrows this one's value and
    // adds the member's name to the path.
    JsonReader(value, *this, member, 0).Fail(reason);
}

const JsonValue::Array& JsonReader::Elements() const
{
    return Expect<JsonValue::Array>(*this, "a list");
}

const JsonValue::Array& JsonReader::Elements(size_t expectedCount) const
{
    // Elements() fails first for anything but a list, so a wrong kind is not reported as a wrong
    // length.
    if (Elements().size() != expectedCount)
        Fail(fmt::format("expected a list of {}", expectedCount));
    return Elements();
}

const JsonValue::Object& JsonReader::Members() const
{
    return Expect<JsonValue::Object>(*this, "an object");
}

int64_t JsonReader::WholeNumber(int64_t min, int64_t max) const
{
    const int64_t number = Expect<int64_t>(*this, "a whole number");
    // Both ends are allowed. The integer overload of ReadJson passes the limits of its type, so
    // its cast cannot change the number: 300 for a uint8_t stops here.
    if (number < min || number > max)
        Fail("the number is out of range");
    return number;
}

JsonReader JsonReader::Element(size_t elementIndex) const
{
    if (elementIndex >= Elements().size())
        Fail("the list is too short");
    return {Elements()[elementIndex], *this, {}, elementIndex};
}

JsonReader JsonReader::Member(std::string_view memberName) const
{
    for (const auto& [key, member] : Members())
        if (key == memberName)
            return {member, *this, key, 0};
    Fail(memberName, "it is missing");
}

void ReadJson(const JsonReader& reader, bool& result)
{
    result = Expect<bool>(reader, "true or false");
}

void ReadJson(const JsonReader& reader, float& result)
{
    const auto number = reader.Read<double>();
    // A number such as 1e39 fits a double but becomes infinite as a float.
    if (std::isinf(static_cast<float>(number)))
        reader.Fail("the number is out of range");
    result = static_cast<float>(number);
}

void ReadJson(const JsonReader& reader, double& result)
{
    const std::optional<double> number = reader.value.AsNumber();
    if (!number)
        reader.Fail("expected a number");
    result = *number;
}

void ReadJson(const JsonReader& reader, std::string& result)
{
    result = Expect<std::string>(reader, "a text");
}

void ReadJson(const JsonReader& reader, JsonValue& result)
{
    // Accepts any kind of value, which leaves the checks to whoever uses it later.
    result = reader.value;
}

void ReadJson(const JsonReader& reader, Color& result)
{
    const std::optional<Color> color = Color::Parse(Expect<std::string>(reader, "a colour"));
    if (!color)
        reader.Fail("expected a colour as \"#rrggbb\" or \"#rrggbbaa\"");
    result = *color;
}

void ReadJson(const JsonReader& reader, Curve& result)
{
    ReadKeys<float>(reader, result.keys);
}

void ReadJson(const JsonReader& reader, Gradient& result)
{
    // Takes the same two forms as a curve, with colour texts for values: "#ff0000" alone is one
    // key at time 0.
    ReadKeys<Color>(reader, result.keys);
}

} // namespace sawline
