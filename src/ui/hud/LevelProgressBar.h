#pragma once

#include "core/animation/AlphaAnimations.h"
#include "core/animation/CurveAnimation.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

struct LevelProgressBarConfig {
    static constexpr auto file = "config/ui/LevelProgressBarConfig.json";

    float maxFillmentPercent = 1; // the fill of a finished level
    Curve progressSpeedCurve;     // from the level's progress to the one that is shown
    ImageAlphaAnimation blinkAnimation;
    CurveAnimation textAnimation;
};
BOOST_DESCRIBE_STRUCT(LevelProgressBarConfig, (),
                      (maxFillmentPercent, progressSpeedCurve, blinkAnimation, textAnimation))

// Shows how much of the level is mined, and blinks at every whole percent.
class LevelProgressBar : public Component {
public:
    Ref<UIImage> fillmentImage;
    Ref<UIImage> overlayFillmentImage; // the blink
    Ref<Text> textField;

private:
    void OnFrame() override;

    void Blink();

    std::optional<float> previousFrameProgress; // percent
    ImageAlphaAnimation::Cache blinkCache;
    CurveAnimation::Cache textCache;
};

LevelProgressBar& AddLevelProgressBar(Parent parent, const Place& place);

} // namespace sawline
