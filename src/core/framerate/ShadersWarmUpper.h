#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace sawline {

// Has all shaders compiled behind the loading screen, once per process.
class ShadersWarmUpper : public Component {
private:
    void OnCreate() override
    {
        if (!std::exchange(isWarmedUp, true))
            Renderer::WarmUpShaders();
    }

    static inline bool isWarmedUp = false;
};

} // namespace sawline
