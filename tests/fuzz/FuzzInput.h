#pragma once

#include "engine/math/OrderedMap.h"

namespace sawline::fuzz {

// What reaches the game from outside in one run: contents by name, most of them files of the data folder. They are held
// unscrambled, so that the fuzzer's changes mean something and a finding can be read.
using FuzzInput = OrderedMap<std::string, std::string>;

// As bytes, each content follows a line "@@name".
FuzzInput ParseInput(std::string_view bytes);
std::string WriteInput(const FuzzInput& input);

// A content that is not there is empty.
std::string ContentOf(const FuzzInput& input, std::string_view name);

// Makes the data folder hold these files and no others. Names that begin with ':' are no files.
void StoreFiles(const FuzzInput& input);
// All that the game reads again of the data folder.
FuzzInput CollectFiles();

} // namespace sawline::fuzz
