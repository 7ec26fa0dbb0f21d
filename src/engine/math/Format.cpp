/*
 * Turns numbers into text and back without regard to the locale. Digits gets the shortest exact
 * digits from std::to_chars, Shortest picks plain or scientific notation for them, and Fixed
 * rounds them as decimal text instead of doing arithmetic on the number. The public functions at
 * the end only pick the number type.
 */
#include "engine/math/Format.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sawline {

namespace {

template<class T>
std::string Digits(T value, std::chars_format format)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Room for the longest fixed form of a double, about 330 characters for the tiniest ones.
    std::array<char, 400> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

template<class T>
std::string Shortest(T value)
{
    // Also catches negative zero, which would come out as "-0".
    if (value == 0)
        return "0";
    // The lower limit is cast to T, so that 0.0001f is compared with its own float and stays
    // plain.
    const bool isPlain = std::abs(value) >= T(1e-4) && std::abs(value) < T(1e15);
    std::string text = Digits(value, isPlain ? std::chars_format::fixed : std::chars_format::scientific);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

void AddOneToLastDigit(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

template<class T>
std::string Fixed(T value, int decimals)
{
    if (!std::isfinite(value))
        return Shortest(value);

    // With 2 decimals, 1.005 becomes "1005" with its point at 1. The resize keeps one digit beyond
    // the decimals, here the 5, which rounds "100" up to "101", and the point goes back in to give
    // "1.01".
    std::string digits = Digits(std::abs(value), std::chars_format::fixed);
    // A whole number has no point, so its end stands in for one and the resize pads it with zeros.
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    digits.resize(point + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp)
        AddOneToLastDigit(digits);

    // The sign is decided after rounding: -0.004 with 2 decimals is "0.00", not "-0.00".
    const bool isNegative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    if (decimals > 0)
        digits.insert(digits.size() - decimals, ".");
    return isNegative ? "-" + digits : digits;
}

std::string WithoutTrailingZeros(std::string text)
{
    // Without a point the zeros at the end count, as in "100".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

template<class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Text left over, as in "12px", fails, and so do empty text and a number out of range for T.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::string ToText(float value)
{
    return Shortest(value);
}

std::string ToText(double value)
{
    return Shortest(value);
}

std::string ToText(bool value)
{
    return value ? "True" : "False";
}

std::string ToFixed(float value, int decimals)
{
    return Fixed(value, decimals);
}

std::string ToFixed(double value, int decimals)
{
    return Fixed(value, decimals);
}

std::string ToTrimmed(float value, int maxDecimals)
{
    return WithoutTrailingZeros(Fixed(value, maxDecimals));
}

std::string ToTrimmed(double value, int maxDecimals)
{
    return WithoutTrailingZeros(Fixed(value, maxDecimals));
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

} // namespace sawline
