/*
 * Walks the system's list of network interfaces and stops at the first that is running, is not
 * loopback and has an IPv4 or IPv6 address.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace sawline {
namespace {

bool IsConnection(const ifaddrs& interface)
{
    // An interface without an address has a null ifa_addr, so that is tested before the family is
    // read.
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
           !(interface.ifa_flags & IFF_LOOPBACK);
}

} // namespace

bool SystemReachability::IsReachable() const
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;

    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (IsConnection(*interface))
            return true;
    }
    return false;
}

} // namespace sawline
