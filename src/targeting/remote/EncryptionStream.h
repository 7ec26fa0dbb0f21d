#pragma once

#include <string>
#include <string_view>

namespace sawline {

// Reads and writes bytes that are stored combined with a repeating key, so that they are not plain text.
class EncryptionStream {
public:
    EncryptionStream(std::string stored, std::string key) : stored(std::move(stored)), key(std::move(key)) {}

    // The next bytes, from the start on. Throws a DataError when fewer are left.
    std::string Read(size_t count);
    // Adds to the end.
    void Write(std::string_view bytes);

    const std::string& Stored() const { return stored; }

private:
    std::string Combine(std::string_view bytes, size_t keyOffset) const;

    std::string stored;
    std::string key;
    size_t position = 0;
};

} // namespace sawline
