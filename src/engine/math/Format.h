#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace sawline {

// The shortest text that reads back as the same number, with "." as its point: "0.035", "2", "1E+20".
std::string ToText(float value);
std::string ToText(double value);

// "True" or "False".
std::string ToText(bool value);

template<std::integral T>
std::string ToText(T value)
{
    return std::to_string(value);
}

// The member's name, or the number when no member has that value.
template<class E>
    requires std::is_enum_v<E>
std::string ToText(E value)
{
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template<class E>
    requires std::is_enum_v<E>
std::optional<E> ParseEnum(std::string_view name)
{
    E value{};
    return boost::describe::enum_from_string(std::string(name).c_str(), value) ? std::optional(value) : std::nullopt;
}

// Exactly that many decimals. The number's shortest text is what is rounded, halves away from zero.
std::string ToFixed(float value, int decimals);
std::string ToFixed(double value, int decimals);

// The same without trailing zeros: "1.5", "2".
std::string ToTrimmed(float value, int maxDecimals);
std::string ToTrimmed(double value, int maxDecimals);

// The number that is the whole of the text, if it is one.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace sawline
