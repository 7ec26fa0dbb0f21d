#pragma once

#include "core/animation/CustomAnimation.h"
#include "engine/math/Curve.h"

namespace sawline {

class CanvasGroup;
class SpriteRenderer;
class UIImage;

// The base of the presets that fade something along a curve. None of them restores anything at its end.
class AlphaAnimation : public CustomAnimation {
public:
    float MaxValue() const { return curve.Evaluate(1); }

    Curve curve;
};
BOOST_DESCRIBE_STRUCT(AlphaAnimation, (CustomAnimation), (curve))

// Fades an image of the interface.
class ImageAlphaAnimation : public AlphaAnimation {
public:
    struct Cache : CustomAnimationCache {
        Ref<UIImage> Image;
        float DefaultAlpha = 0;
    };

    void OnStart(CustomAnimationCache& cache) const override;

    UseType useType = UseType::AsParameterValue;

private:
    void HandleUpdate(CustomAnimationCache& cache) const override;
};
BOOST_DESCRIBE_STRUCT(ImageAlphaAnimation, (AlphaAnimation), (useType))

// Fades a canvas group.
class CanvasAlphaAnimation : public AlphaAnimation {
public:
    struct Cache : CustomAnimationCache {
        Ref<CanvasGroup> Canvas;
    };

private:
    void HandleUpdate(CustomAnimationCache& cache) const override;
};
BOOST_DESCRIBE_STRUCT(CanvasAlphaAnimation, (AlphaAnimation), ())

// Fades a sprite in the world.
class SpriteAlphaAnimation : public AlphaAnimation {
public:
    struct Cache : CustomAnimationCache {
        Ref<sawline::SpriteRenderer> SpriteRenderer;
    };

private:
    void HandleUpdate(CustomAnimationCache& cache) const override;
};
BOOST_DESCRIBE_STRUCT(SpriteAlphaAnimation, (AlphaAnimation), ())

} // namespace sawline
