#pragma once

#include <string>

namespace sawline {

// Shows a web address in the player's browser.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

// Hands the address to the desktop, without a shell. Anything but a web address is refused with a warning.
class DesktopLinkOpener : public LinkOpener {
public:
    void Open(const std::string& url) override;
};

} // namespace sawline
