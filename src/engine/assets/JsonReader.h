#pragma once

#include "engine/assets/JsonValue.h"
#include "engine/math/Color.h"
#include "engine/math/Format.h"
#include "engine/math/OrderedSet.h"

#include <array>

namespace sawline {

class Curve;
class Gradient;

// Our own data must name only members that exist. Saves and replies may hold more, and null for a missing one.
// Either way a member that is left out keeps its default.
enum class Strictness { Strict, Lenient };

// A place in a JSON text that is being read into typed records. It knows its way from the root, for error messages,
// and must not outlive the reader that it came from.
class JsonReader {
public:
    JsonReader(const JsonValue& root, std::string_view source, Strictness strictness = Strictness::Strict);

    const JsonValue& value;
    const Strictness strictness;

    // Throws a DataError: "source: path.to[2].member: reason".
    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void Fail(std::string_view member, std::string_view reason) const;

    // These fail when the value is of another kind.
    const JsonValue::Array& Elements() const;
    const JsonValue::Array& Elements(size_t expectedCount) const;
    const JsonValue::Object& Members() const;
    int64_t WholeNumber(int64_t min, int64_t max) const;
    JsonReader Element(size_t index) const;
    JsonReader Member(std::string_view name) const;

    template<class T>
    T Read() const
    {
        T result{};
        ReadJson(*this, result);
        return result;
    }

private:
    JsonReader(const JsonValue& value, const JsonReader& parent, std::string_view name, size_t index);
    std::string Path() const;

    const JsonReader* parent = nullptr;
    std::string_view name; // the source at the root; none for an element
    size_t index = 0;
};

// A type with a form of its own gets one more overload of ReadJson, beside its declaration.
void ReadJson(const JsonReader& reader, bool& result);
void ReadJson(const JsonReader& reader, float& result);
void ReadJson(const JsonReader& reader, double& result);
void ReadJson(const JsonReader& reader, std::string& result);
void ReadJson(const JsonReader& reader, JsonValue& result);
void ReadJson(const JsonReader& reader, Color& result);
void ReadJson(const JsonReader& reader, Curve& result);
void ReadJson(const JsonReader& reader, Gradient& result);

template<std::integral T>
void ReadJson(const JsonReader& reader, T& result)
{
    constexpr uint64_t max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    result = static_cast<T>(reader.WholeNumber(std::numeric_limits<T>::min(), max));
}

// By name. A save or a reply may give the number.
template<class E>
    requires std::is_enum_v<E>
void ReadJson(const JsonReader& reader, E& result)
{
    if (reader.strictness == Strictness::Lenient && reader.value.As<int64_t>()) {
        result = static_cast<E>(reader.Read<std::underlying_type_t<E>>());
        return;
    }
    const auto name = reader.Read<std::string>();
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member)
        reader.Fail("\"" + name + "\" is not one of its values");
    result = *member;
}

// [x, y, z], or one number for all axes.
template<int N, class T>
void ReadJson(const JsonReader& reader, glm::vec<N, T>& result)
{
    if (!reader.value.AsNumber())
        reader.Elements(N);
    for (int axis = 0; axis < N; ++axis)
        result[axis] = reader.value.AsNumber() ? reader.Read<T>() : reader.Element(axis).Read<T>();
}

template<class T>
void ReadJson(const JsonReader& reader, std::optional<T>& result)
{
    if (reader.value.IsNull())
        result.reset();
    else
        result = reader.Read<T>();
}

template<class T>
void ReadJson(const JsonReader& reader, std::vector<T>& result)
{
    const size_t count = reader.Elements().size();
    result.clear();
    result.reserve(count);
    for (size_t i = 0; i < count; ++i)
        result.push_back(reader.Element(i).Read<T>());
}

// A list in which nothing comes twice.
template<class T>
void ReadJson(const JsonReader& reader, OrderedSet<T>& result)
{
    const size_t count = reader.Elements().size();
    result.clear();
    for (size_t i = 0; i < count; ++i)
        if (!result.insert(reader.Element(i).Read<T>()))
            reader.Element(i).Fail("is listed already");
}

template<class T, size_t N>
void ReadJson(const JsonReader& reader, std::array<T, N>& result)
{
    reader.Elements(N);
    for (size_t i = 0; i < N; ++i)
        ReadJson(reader.Element(i), result[i]);
}

// An object whose member names are texts or the names of an enumeration.
template<class Key, class T>
void ReadJson(const JsonReader& reader, OrderedMap<Key, T>& result)
{
    result.clear();
    for (const auto& entry : reader.Members()) {
        const JsonReader member = reader.Member(entry.first);
        if constexpr (std::is_enum_v<Key>) {
            const std::optional<Key> key = ParseEnum<Key>(entry.first);
            if (!key)
                member.Fail("there is no such key");
            ReadJson(member, result[*key]);
        } else {
            ReadJson(member, result[entry.first]);
        }
    }
}

template<class T>
concept Described = boost::describe::has_describe_members<T>::value;

template<Described T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// A described record, which is then asked to Validate itself if it can.
template<Described T>
void ReadJson(const JsonReader& reader, T& result)
{
    const bool isStrict = reader.strictness == Strictness::Strict;
    for (const auto& entry : reader.Members()) {
        const JsonReader member = reader.Member(entry.first);
        if (!isStrict && member.value.IsNull())
            continue;
        bool isKnown = false;
        boost::mp11::mp_for_each<MembersOf<T>>([&](auto field) {
            if (entry.first == field.name) {
                isKnown = true;
                ReadJson(member, result.*field.pointer);
            }
        });
        if (isStrict && !isKnown)
            member.Fail("there is no such member");
    }

    if constexpr (requires { result.Validate(); }) {
        try {
            result.Validate();
        } catch (const BrokenRule& rule) {
            reader.Fail(rule.member, rule.reason);
        }
    }
}

// Reads a save or a reply. Throws a DataError.
template<class T>
T FromJson(const JsonValue& json, std::string_view source = "JSON")
{
    return JsonReader(json, source, Strictness::Lenient).Read<T>();
}

} // namespace sawline
