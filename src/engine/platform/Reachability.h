#pragma once

namespace sawline {

// Whether the device has any network connection. That does not promise that a server answers.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual bool IsReachable() const = 0;
};

// Says what it is told. The game starts with one that is online, since its local stand-ins need no network.
class FixedReachability : public Reachability {
public:
    explicit FixedReachability(bool isReachable = true) : isReachable(isReachable) {}

    bool IsReachable() const override { return isReachable; }

private:
    bool isReachable;
};

// Asks the operating system for a running network interface with an address.
class SystemReachability : public Reachability {
public:
    bool IsReachable() const override;
};

} // namespace sawline
