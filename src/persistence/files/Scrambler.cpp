#include "persistence/files/Scrambler.h"

#include "engine/assets/Assets.h"

#include <bit>

namespace sawline {

namespace {

struct SaveFilesConfig {
    static constexpr auto file = "config/persistence/SaveFilesConfig.json";

    // Another word makes all existing saves unreadable.
    std::string encryptionCodeWord;

    void Validate() const
    {
        const auto isLetter = [](char letter) { return letter >= 'a' && letter <= 'z'; };
        Require(encryptionCodeWord.size() == 6 && std::ranges::all_of(encryptionCodeWord, isLetter),
                "encryptionCodeWord", "must be six lower-case letters");
    }
};
BOOST_DESCRIBE_STRUCT(SaveFilesConfig, (), (encryptionCodeWord))

// The bytes of the character at the front. A byte that starts no whole character counts as one by itself.
size_t CharacterLength(std::string_view text)
{
    const size_t length = std::countl_one(static_cast<unsigned char>(text.front()));
    return length >= 2 && length <= std::min<size_t>(4, text.size()) ? length : 1;
}

// The six low bits of every byte after the first hold the character's code, highest first.
char32_t Decode(std::string_view character)
{
    char32_t code = character.front() & (0x7F >> character.size());
    for (const char byte : character.substr(1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

void Encode(char32_t code, size_t length, std::string& text)
{
    text += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
    for (size_t left = length - 1; left > 0; --left)
        text += static_cast<char>(0x80 | (code >> 6 * (left - 1) & 0x3F));
}

} // namespace

// A letter flips only the seven low bits of a unit, so every character keeps its length in both encodings.
std::string Scramble(std::string_view text)
{
    constexpr char32_t firstOfTwoUnits = 0x10000;
    const std::string& codeWord = Config<SaveFilesConfig>().encryptionCodeWord;
    size_t unit = 0;
    const auto nextLetter = [&]() -> char32_t { return codeWord[unit++ % codeWord.size()]; };

    std::string scrambled;
    scrambled.reserve(text.size());
    while (!text.empty()) {
        const std::string_view character = text.substr(0, CharacterLength(text));
        text.remove_prefix(character.size());
        if (character.size() == 1) {
            scrambled += static_cast<char>(character.front() ^ nextLetter());
        } else if (character.size() < 4) {
            Encode(Decode(character) ^ nextLetter(), character.size(), scrambled);
        } else {
            const char32_t highUnitMask = nextLetter() << 10;
            Encode(((Decode(character) - firstOfTwoUnits) ^ highUnitMask ^ nextLetter()) + firstOfTwoUnits, 4,
                   scrambled);
        }
    }
    return scrambled;
}

} // namespace sawline
