#pragma once

#include "engine/scene/Component.h"
#include "targeting/remote/RemoteVariable.h"

namespace sawline {

// Registers the game's remote variables and starts the service, at launch and without waiting for consent.
class KestrixSetup : public Component {
public:
    // Whether the service has answered or failed once.
    static inline bool isInitialized = false;
    // Empty until the setup has run.
    static inline std::optional<FloatKX> miningDifficulty;

private:
    void OnCreate() override;
};

} // namespace sawline
