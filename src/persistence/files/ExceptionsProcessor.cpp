#include "persistence/files/ExceptionsProcessor.h"

#include <string_view>

namespace sawline {

void ExceptionsProcessor::Process(const std::exception& exception)
{
    const std::string_view message = exception.what();
    if (message.find("Disk full") != message.npos || message.find("No space left on device") != message.npos)
        OnDiskFull.Raise();
}

} // namespace sawline
