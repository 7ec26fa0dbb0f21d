/*
 * Turns tagged UTF-8 into styled characters, or into the same text without its tags. Both
 * ParseMarkup and StripMarkup eat the view from its front: at each step OpenTags either takes a
 * whole tag and changes what is open, or leaves the text alone so that the caller takes one
 * character or byte. As they share this test, they agree on what counts as a tag.
 */
#include "engine/canvas/text/Markup.h"

#include <bit>
#include <charconv>

namespace sawline {
namespace {

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"red", Color::FromHex(0xff5a52)},
    {"green", Color::FromHex(0x8df23f)},
    {"blue", Color::FromHex(0x5cc8ff)},
    {"yellow", Color::FromHex(0xffe44d)},
    {"orange", Color::FromHex(0xffa322)},
    {"white", Color::white},
    {"black", Color::black},
};

std::optional<Color> ParseColor(std::string_view text)
{
    // Names must match exactly, case included. Other text goes to Color::Parse, and an empty
    // result leaves the tag standing as plain text.
    for (const auto& [name, color] : namedColors)
        if (text == name)
            return color;
    return Color::Parse(text);
}

std::optional<float> ParseSize(std::string_view text)
{
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character it cannot use, so "38px" would pass as 38 without
    // the check of the end.
    if (error != std::errc() || end != text.data() + text.size() || size <= 0)
        return std::nullopt;
    return static_cast<float>(size);
}

// The tags that are open at a point of the text.
class OpenTags {
public:
    // Takes a known tag off the front of the text.
    bool Consume(std::string_view& text)
    {
        // For "<b>" the end is 2, the tag is "b" and three bytes go. If nothing is taken, the text
        // is untouched and its '<' is read as a character.
        const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t character) const { return {character, Top(colors), Top(sizes), !bolds.empty()}; }

private:
    bool Apply(std::string_view tag)
    {
        if (tag.starts_with("color="))
            return Push(colors, ParseColor(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("size="))
            return Push(sizes, ParseSize(tag.substr(tag.find('=') + 1)));
        if (tag == "b")
            return Push(bolds, std::optional(true));
        // A closing tag is taken even when nothing is open. Each kind has its own stack, so
        // "<b><size=38></b>" ends the bold and keeps the size.
        return (tag == "/color" && Pop(colors)) || (tag == "/size" && Pop(sizes)) || (tag == "/b" && Pop(bolds));
    }

    template<class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value)
    {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    static bool Pop(auto& stack)
    {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    template<class T>
    static std::optional<T> Top(const std::vector<T>& stack)
    {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds;
};

// Takes one character off the front of the text. A broken sequence gives a question mark for each of its bytes.
char32_t ConsumeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the length: none for ASCII, one for a stray continuation byte, three
    // for 0xE2.
    const size_t length = static_cast<size_t>(std::countl_one(lead));
    const bool isSequence =
        length >= 2 && length <= 4 && length <= text.size() &&
        std::ranges::all_of(text.substr(1, length - 1), [](char byte) { return (byte & 0xc0) == 0x80; });
    if (!isSequence) {
        text.remove_prefix(1);
        return length == 0 ? lead : U'?';
    }
    // The mask drops the length bits, then each byte adds six more: E2 82 AC gives 2, 130 and at
    // last 0x20AC.
    char32_t character = lead & (0x7fu >> length);
    for (const char byte : text.substr(1, length - 1))
        character = character << 6 | (byte & 0x3f);
    text.remove_prefix(length);
    return character;
}

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text)
{
    std::vector<StyledCharacter> characters;
    for (OpenTags tags; !text.empty();)
        if (!tags.Consume(text))
            characters.push_back(tags.Style(ConsumeCharacter(text)));
    return characters;
}

std::string StripMarkup(std::string_view text)
{
    std::string plain;
    for (OpenTags tags; !text.empty();)
        if (!tags.Consume(text)) {
            // Going by bytes is enough, since no byte of a longer UTF-8 sequence equals '<'.
            // Broken bytes are kept as they are.
            plain += text.front();
            text.remove_prefix(1);
        }
    return plain;
}

} // namespace sawline
