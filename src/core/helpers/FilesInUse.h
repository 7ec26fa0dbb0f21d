#pragma once

#include <filesystem>

namespace sawline::Helpers {

// Whether someone holds a lock on the file. A missing file is not in use; one that cannot be opened throws.
bool IsFileUsingIO(const std::filesystem::path& file);
// The same for any file that lies directly in the folder.
bool IsDirectoryUsingIO(const std::filesystem::path& folder);

} // namespace sawline::Helpers
