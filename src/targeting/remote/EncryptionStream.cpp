/*
 * Combines each byte by XOR with the key byte for its offset, so one function both scrambles and
 * restores.
 */
#include "targeting/remote/EncryptionStream.h"

#include "engine/assets/Describe.h"

namespace sawline {

std::string EncryptionStream::Read(size_t count)
{
    // Written as a subtraction because position + count could overflow, while position does not
    // pass the size.
    if (count > stored.size() - position)
        throw DataError("The file ends too early");
    const size_t start = std::exchange(position, position + count);
    return Combine(std::string_view(stored).substr(start, count), start);
}

void EncryptionStream::Write(std::string_view bytes)
{
    stored += Combine(bytes, stored.size());
}

std::string EncryptionStream::Combine(std::string_view bytes, size_t keyOffset) const
{
    std::string combined(bytes);
    // The key must not be empty, as the modulo would divide by zero. With a key of 4 bytes, offset
    // 5 uses key[1].
    for (char& byte : combined)
        byte ^= key[keyOffset++ % key.size()];
    return combined;
}

} // namespace sawline
