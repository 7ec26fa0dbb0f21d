#pragma once

// BOOST_DESCRIBE_STRUCT and BOOST_DESCRIBE_ENUM: the one line that lets a type be read, written and named, and a
// component be copied member by member.
#include <boost/describe.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace sawline {

// Data that cannot be used. The message names the file, the member and the reason.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// What a record's `void Validate() const` throws. The reader adds the file and the record's place in it.
struct BrokenRule : DataError {
    BrokenRule(std::string_view member, std::string_view reason)
        : DataError(std::string(member) + ": " + std::string(reason)), member(member), reason(reason)
    {
    }

    std::string member;
    std::string reason;
};

inline void Require(bool holds, std::string_view member, std::string_view reason)
{
    if (!holds)
        throw BrokenRule(member, reason);
}

} // namespace sawline
