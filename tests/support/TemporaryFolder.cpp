/*
 * Creates a uniquely named folder under the system's temporary one and removes it on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

namespace sawline::test {
namespace {

std::filesystem::path MakeFolder()
{
    // mkdtemp overwrites the six X's in this buffer, so the string afterwards holds the real name.
    std::string name = std::filesystem::temp_directory_path() / "sawline-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    return name;
}

} // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder()
{
    // The overload with an error code does not throw for a failed deletion, which would end the
    // program inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace sawline::test
