#pragma once

#include "core/animation/CustomAnimation.h"
#include "engine/math/Curve.h"

namespace sawline {

enum class AnimatingParameter { Position, Scale, Rotation };
BOOST_DESCRIBE_ENUM(AnimatingParameter, Position, Scale, Rotation)

// A preset that drives a transform's local position, local scale or world rotation along curves.
class CurveAnimation : public CustomAnimation {
public:
    struct Cache : CustomAnimationCache {
        Vec3 DefaultValue{0};
    };

    void OnStart(CustomAnimationCache& cache) const override;
    void OnFinalize(CustomAnimationCache& cache) const override;

    AnimatingParameter parameter = AnimatingParameter::Scale;
    UseType useType = UseType::AsParameterValue;
    Vec3 offset{1}; // the amplitude on each axis

    // One curve drives all axes, unless they are separate.
    bool isSeparateAxis = false;
    Curve curve;
    Curve curveX;
    Curve curveY;
    Curve curveZ;

private:
    void HandleUpdate(CustomAnimationCache& cache) const override;

    Vec3 Evaluate(float progress) const;
    Vec3 Read(const Transform& transform) const;
    void Write(Transform& transform, Vec3 value) const;
};
BOOST_DESCRIBE_STRUCT(CurveAnimation, (CustomAnimation),
                      (parameter, useType, offset, isSeparateAxis, curve, curveX, curveY, curveZ))

} // namespace sawline
