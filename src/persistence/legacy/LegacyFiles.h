#pragma once

// The import of the previous layout's files.
namespace sawline::Legacy {

// The active level, folded onto the 15 levels of that time.
int ActiveLevel();

// A file that is missing or damaged is passed over.
void ImportTntFile();
// Writes the level cache, but only if all six files are sound. Throws when it cannot be written.
void ImportCacheFiles();

} // namespace sawline::Legacy
