/*
 * Builds the atomic save from two steps that a subclass supplies.
 */
#include "engine/platform/FileSystem.h"

namespace sawline {

void FileSystem::WriteAtomically(const Path& file, std::string_view bytes)
{
    const Path draft = Path(file) += ".tmp";
    Write(draft, bytes);
    Move(draft, file);
}

} // namespace sawline
