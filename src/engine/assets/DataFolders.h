#pragma once

#include <filesystem>
#include <vector>

namespace sawline::Assets {

// Where assets are looked for: the first folder that has a path serves it. The game has only its data/.
std::vector<std::filesystem::path>& DataFolders();

} // namespace sawline::Assets
