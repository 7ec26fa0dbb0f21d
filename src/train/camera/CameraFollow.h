#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace sawline {

class Camera;
class Locomotive;

struct CameraConfig {
    static constexpr auto file = "config/train/CameraConfig.json";

    float pitch = 55;
    float distance = 30;  // from the point that it looks at, at the start of a level
    float viewWidth = 10; // in cells at that distance, whatever the screen's shape
    Vec3 focusOffset{0};  // of that point from the locomotive
};
BOOST_DESCRIBE_STRUCT(CameraConfig, (), (pitch, distance, viewWidth, focusOffset))

// Follows the locomotive smoothly, and backs away as the level is mined out and the loop grows.
class CameraFollow : public Component {
public:
    Ref<Locomotive> locomotive;
    Vec3 offset{0};

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Vec3 GetTargetPosition() const;
    void FitLensToScreen() const;

    Vec3 velocity{0};
};

// Aims the level's camera, and lets it follow the locomotive.
void BuildCameraRig(Camera& camera, Locomotive& locomotive);

} // namespace sawline
