#pragma once

#include "engine/assets/JsonValue.h"

// A dictionary of numbers, flags and texts as a scrambled binary file in the data folder.
//
// The file is a version byte, a 32-bit count and that many entries, each a type byte, a key and a value. Numbers are
// little-endian; a text is its length, in groups of 7 bits, and its UTF-8 bytes.
namespace sawline::CryptData {

// Whole numbers are stored as doubles; null and nested values are left out. Throws a FileError.
void Save(const JsonValue::Object& dictionaryToSave, std::string_view path, uint8_t version);

// Empty when there is no file. Throws a DataError or a FileError when it cannot be read.
JsonValue::Object Load(std::string_view path);
// Whether the file is there and can be read to its last entry.
bool ExistsSave(std::string_view path);

uint8_t GetVersionOfSave(std::string_view path);
void ClearSave(std::string_view path);

} // namespace sawline::CryptData
