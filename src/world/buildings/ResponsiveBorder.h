#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sawline {

class BuildingBase;

// What the two animations add to the scale that they start from.
struct ResponsiveBorderConfig {
    static constexpr auto file = "config/world/ResponsiveBorderConfig.json";

    Curve blendIn;
    Curve blendOut;
    float scaleDuration = 0.5f;
};
BOOST_DESCRIBE_STRUCT(ResponsiveBorderConfig, (), (blendIn, blendOut, scaleDuration))

// An outline on the ground that grows while its building serves the train. It lies in its object's x and y.
class ResponsiveBorder : public Component {
public:
    explicit ResponsiveBorder(BuildingBase& building);

private:
    void OnCreate() override { baseScale = GetTransform().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    void Expand();
    void Shrink();
    Routine Blend(float start, const Curve& curve) const;

    const ResponsiveBorderConfig& config;
    Ref<BuildingBase> building;
    Vec3 baseScale{1};
    RoutineSlot animation;
};

} // namespace sawline
