/*
 * Turns a flat dictionary into a scrambled binary file and back. Save and Load go through the same
 * sequence, version, count, then type, key and value of each entry, over a single
 * EncryptionStream. Nothing in the file marks where a field begins, so the writing and reading
 * helpers must agree on each size and on the order. ExistsSave tests a file by loading it whole,
 * whereas GetVersionOfSave stops after the first byte.
 */
#include "targeting/remote/CryptData.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Platform.h"
#include "targeting/remote/EncryptionStream.h"

#include <bit>
#include <cstring>

namespace sawline::CryptData {

namespace {

// The number helpers copy bytes without swapping them, so a big-endian build would write files
// that others misread.
static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

// These values are in saved files and must not change. ReadPair also relies on them being
// contiguous from Double to Int. Save does not produce Int, but Load accepts it.
enum class EntryType : uint8_t { Double = 1, Bool = 2, String = 3, Int = 4 };

constexpr int lengthGroupBits = 7;
constexpr int lengthBits = 32;
constexpr uint8_t lengthGroupMask = 0x7F;
constexpr uint8_t lengthGoesOn = 0x80;

EncryptionStream StreamOver(std::string stored)
{
    // A file can be read back just with the key it was written with, so changing StateKey makes
    // existing saves unreadable.
    return {std::move(stored), KXSettingsSO::Settings().StateKey};
}

template<class T>
void WriteNumber(EncryptionStream& stream, T number)
{
    // The size of T is the size in the file, which is why callers pass fixed-width types.
    const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(number);
    stream.Write({bytes.data(), bytes.size()});
}

template<class T>
T ReadNumber(EncryptionStream& stream)
{
    T number;
    // Copied rather than cast, since the bytes in the string need not be aligned for T.
    std::memcpy(&number, stream.Read(sizeof(T)).data(), sizeof(T));
    return number;
}

void WriteText(EncryptionStream& stream, std::string_view text)
{
    size_t length = text.size();
    // Lowest group first, with the top bit set while more follow. A length of 300 becomes 0xAC,
    // 0x02; an empty text still writes one zero byte.
    for (; length > lengthGroupMask; length >>= lengthGroupBits)
        WriteNumber(stream, static_cast<uint8_t>(length | lengthGoesOn));
    WriteNumber(stream, static_cast<uint8_t>(length));
    stream.Write(text);
}

std::string ReadText(EncryptionStream& stream)
{
    size_t length = 0;
    // Allows five groups, at shifts 0 to 28, so damaged data cannot keep the loop going. The bytes
    // 0xAC, 0x02 give 44 + (2 << 7) = 300.
    for (int shift = 0; shift < lengthBits; shift += lengthGroupBits) {
        const auto group = ReadNumber<uint8_t>(stream);
        length |= static_cast<size_t>(group & lengthGroupMask) << shift;
        if (!(group & lengthGoesOn))
            return stream.Read(length);
    }
    throw DataError("The length of a text does not end");
}

std::optional<EntryType> TypeOf(const JsonValue& value)
{
    if (value.AsNumber())
        return EntryType::Double;
    if (value.As<bool>())
        return EntryType::Bool;
    if (value.As<std::string>())
        return EntryType::String;
    return std::nullopt;
}

// The type must be the one TypeOf gave for this value, because the conversions are dereferenced
// without a check.
void WritePair(EncryptionStream& stream, EntryType type, std::string_view key, const JsonValue& value)
{
    // Takes one byte, the enum's underlying type.
    WriteNumber(stream, type);
    WriteText(stream, key);
    if (type == EntryType::Double)
        WriteNumber(stream, *value.AsNumber());
    else if (type == EntryType::Bool)
        WriteNumber<uint8_t>(stream, *value.As<bool>());
    else
        WriteText(stream, *value.As<std::string>());
}

JsonValue ReadValue(EncryptionStream& stream, EntryType type)
{
    if (type == EntryType::Double)
        return ReadNumber<double>(stream);
    if (type == EntryType::Bool)
        return ReadNumber<uint8_t>(stream) != 0;
    if (type == EntryType::Int)
        return ReadNumber<int32_t>(stream);
    return ReadText(stream);
}

// A type byte that is not known makes an entry on its own.
void ReadPair(EncryptionStream& stream, JsonValue::Object& dictionary)
{
    const auto type = ReadNumber<EntryType>(stream);
    if (type < EntryType::Double || type > EntryType::Int)
        return;
    const std::string key = ReadText(stream);
    if (dictionary.contains(key))
        throw DataError("A key is repeated");
    dictionary[key] = ReadValue(stream, type);
}

} // namespace

void Save(const JsonValue::Object& dictionaryToSave, std::string_view path, uint8_t version)
{
    const auto isStored = [](const auto& entry) { return TypeOf(entry.second).has_value(); };
    EncryptionStream stream = StreamOver({});
    WriteNumber(stream, version);
    // Load reads exactly this many entries, so the count uses the same test as the loop below:
    // three entries of which one is null are counted as 2.
    WriteNumber(stream, static_cast<int32_t>(std::ranges::count_if(dictionaryToSave, isStored)));
    for (const auto& [key, value] : dictionaryToSave)
        if (const std::optional<EntryType> type = TypeOf(value))
            WritePair(stream, *type, key, value);
    // The whole content is built in memory first, so an exception before this point leaves the
    // previous file as it was.
    Platform::Files().WriteAtomically(path, stream.Stored());
}

JsonValue::Object Load(std::string_view path)
{
    JsonValue::Object dictionary;
    if (!Platform::Files().FileExists(path))
        return dictionary;

    EncryptionStream stream = StreamOver(Platform::Files().Read(path));
    // The value is dropped, but it has to be read to move the stream on to the count.
    ReadNumber<uint8_t>(stream); // all versions so far read alike
    const auto count = ReadNumber<int32_t>(stream);
    // Without this check the loop would not run, and a damaged file would pass for an empty
    // dictionary.
    if (count < 0)
        throw DataError("The count is negative");
    for (int32_t entry = 0; entry < count; ++entry)
        ReadPair(stream, dictionary);
    return dictionary;
}

bool ExistsSave(std::string_view path)
{
    try {
        Load(path);
        // Load returns an empty dictionary for a missing file instead of throwing, so the file's
        // existence is asked for separately.
        return Platform::Files().FileExists(path);
    } catch (const std::runtime_error&) {
        return false;
    }
}

uint8_t GetVersionOfSave(std::string_view path)
{
    // There is no check for the file here, unlike in Load. An empty file ends in the stream's
    // DataError.
    EncryptionStream stream = StreamOver(Platform::Files().Read(path));
    return ReadNumber<uint8_t>(stream);
}

void ClearSave(std::string_view path)
{
    Platform::Files().DeleteFile(path);
}

} // namespace sawline::CryptData
