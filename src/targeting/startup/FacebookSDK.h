#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// Starts the social SDK and tells it of this launch.
class FacebookSDK : public KeptSingleton<FacebookSDK> {
private:
    void OnCreate() override;
};

} // namespace sawline
