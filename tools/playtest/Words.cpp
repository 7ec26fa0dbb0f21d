/*
 * Splits a script's line into words and turns words into numbers. SplitWords drops the blanks
 * before a word and hands the rest of the line to one of two readers, each of which removes what
 * it has read from the front. The number functions share Required, which throws when a word could
 * not be parsed.
 */
#include "playtest/Words.h"

#include "engine/math/Format.h"
#include "playtest/Failure.h"

namespace sawline::playtest {
namespace {

constexpr std::string_view blanks = " \t\r";

char TakeLetter(std::string_view& rest)
{
    // Only quoted words are read letter by letter, so running out of letters means that the
    // closing quote is absent.
    if (rest.empty())
        throw Failure("a quote is not closed");
    const char letter = rest.front();
    rest.remove_prefix(1);
    return letter;
}

std::string TakeQuotedWord(std::string_view& rest)
{
    std::string word;
    TakeLetter(rest);
    // The loop's test sees only unescaped letters, as the body takes the one after a backslash
    // itself. So "a\"b" gives a"b.
    for (char letter = TakeLetter(rest); letter != '"'; letter = TakeLetter(rest)) {
        if (letter == '\\') {
            const char escaped = TakeLetter(rest);
            letter = escaped == 'n' ? '\n' : escaped;
        }
        word += letter;
    }
    return word;
}

std::string TakePlainWord(std::string_view& rest)
{
    // With no blank left, the word is the whole rest. A quote or # inside it is an ordinary
    // letter, as in a#b.
    const std::string_view word = rest.substr(0, rest.find_first_of(blanks));
    rest.remove_prefix(word.size());
    return std::string(word);
}

template<class T>
T Required(std::optional<T> number, std::string_view word, std::string_view kind)
{
    // Infinity and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number))
        throw Failure("\"{}\" is not {}", word, kind);
    return *number;
}

} // namespace

std::vector<std::string> SplitWords(std::string_view line)
{
    std::vector<std::string> words;
    while (true) {
        // On a line with only blanks left the search finds nothing, and the minimum then removes
        // them all.
        line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
        if (line.empty() || line.front() == '#')
            return words;
        words.push_back(line.front() == '"' ? TakeQuotedWord(line) : TakePlainWord(line));
    }
}

double ToNumber(std::string_view word)
{
    return Required(ParseDouble(word), word, "a number");
}

double ToSeconds(std::string_view word)
{
    const double seconds = ToNumber(word);
    if (seconds < 0)
        throw Failure("time does not run backwards");
    return seconds;
}

int ToInt(std::string_view word)
{
    return Required(ParseInt(word), word, "a whole number");
}

} // namespace sawline::playtest
