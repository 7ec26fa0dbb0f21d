#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace sawline::playtest {

// A command could not be carried out, or the game did not do what the script expects.
class Failure : public std::runtime_error {
public:
    template<class... Args>
    explicit Failure(fmt::format_string<Args...> text, Args&&... args)
        : runtime_error(fmt::format(text, std::forward<Args>(args)...))
    {
    }
};

} // namespace sawline::playtest
