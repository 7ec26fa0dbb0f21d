#pragma once

#include "core/animation/AlphaAnimations.h"
#include "core/animation/CurveAnimation.h"
#include "core/pools/GenericPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

// A picture beside a floating text, in reference pixels from the text's middle.
struct UIFloatingTextImageData {
    sawline::Sprite Sprite;
    Vec3 Offset;
    float Size = 0;
};

// An amount that pops up on an element of the interface.
class UIFloatingText : public Component {
public:
    Ref<sawline::CanvasGroup> CanvasGroup;
    Ref<Text> textField;
    Ref<UIImage> image;

    CurveAnimation::Cache positionCache;
    CanvasAlphaAnimation::Cache opacityCache;

    void Setup(std::string text, const TextLook& look, SceneObject& parent, Vec3 offset,
               const std::optional<UIFloatingTextImageData>& imageData);
};

using UIFloatingTextPool = GenericPool<UIFloatingText>;

UIFloatingText& BuildUIFloatingText(SceneObject& parent);

} // namespace sawline
