#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class SawEffects;

// Grows a saw's arm, and the saw with it, while the big saw is on.
class ConnectionScaling : public Component {
public:
    Ref<SawEffects> effects;

private:
    void OnFrame() override;

    float scaleMagnitude = 1;
    float upscaleProgress = 0;
};

} // namespace sawline
