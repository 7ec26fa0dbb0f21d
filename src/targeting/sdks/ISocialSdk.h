#pragma once

#include <functional>

namespace sawline {

// What the game needs of the social SDK.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    // The callback runs on a later frame, whether it has worked or not.
    virtual void Init(std::function<void()> onFinished) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

} // namespace sawline
