#pragma once

#include <filesystem>

namespace sawline::test {

// A new, empty folder that is deleted with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path path;
};

} // namespace sawline::test
