#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// Stands on an element of the HUD and gives the world point behind it, at which flying loot aims.
template<class T>
class ScreenPoint : public SceneSingleton<T> {
public:
    Vec3 depthOffset{0, 0, 18}; // screen pixels, and the distance from the camera

    // Worked out at most once a frame, however many ask.
    Vec3 Point()
    {
        if (collectPointUpdateFrame != Time::FrameCount()) {
            point = MainCamera().ScreenToWorldPoint(this->GetTransform().Position() + depthOffset);
            collectPointUpdateFrame = Time::FrameCount();
        }
        return point;
    }

    Camera& MainCamera()
    {
        if (!mainCamera)
            mainCamera = Camera::Main();
        return *mainCamera;
    }

private:
    int64_t collectPointUpdateFrame = -1;
    Ref<Camera> mainCamera;
    Vec3 point;
};

class CoinsWalletPoint : public ScreenPoint<CoinsWalletPoint> {};
class GemWalletPoint : public ScreenPoint<GemWalletPoint> {};
class InventoryButtonPoint : public ScreenPoint<InventoryButtonPoint> {};
class TNTButtonPoint : public ScreenPoint<TNTButtonPoint> {};
class NitroButtonPoint : public ScreenPoint<NitroButtonPoint> {};
class RewardLineScreenPoint : public ScreenPoint<RewardLineScreenPoint> {};
class ScreenLowerCenterPoint : public ScreenPoint<ScreenLowerCenterPoint> {};

} // namespace sawline
