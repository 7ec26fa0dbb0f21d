#pragma once

#include "core/animation/AlphaAnimations.h"
#include "core/animation/CurveAnimationGroup.h"
#include "engine/assets/Assets.h"

namespace sawline {

class BuildingBase;
class Seller;
class WorldText;

struct KioskVisualConfig {
    static constexpr auto file = "config/world/KioskVisualConfig.json";

    Vec3 bubbleOffset; // in the world, from the model

    std::vector<CurveAnimation> appearSellerAnimations;
    std::vector<CurveAnimation> appearBoxAnimations;
    CurveAnimation appearTimerAnimation;
    SpriteAlphaAnimation appearBubbleAnimation;
    SpriteAlphaAnimation appearBorderAnimation;

    CurveAnimation disappearScaleAnimation;
    SpriteAlphaAnimation disappearBubbleAnimation;
    SpriteAlphaAnimation disappearBorderAnimation;
};
BOOST_DESCRIBE_STRUCT(KioskVisualConfig, (),
                      (bubbleOffset, appearSellerAnimations, appearBoxAnimations, appearTimerAnimation,
                       appearBubbleAnimation, appearBorderAnimation, disappearScaleAnimation, disappearBubbleAnimation,
                       disappearBorderAnimation))

// The look of the TNT kiosk: a seller and his box, who face the player wherever they stand, a speech bubble with a
// countdown, and a border on the track.
class KioskVisual : public Component {
public:
    Ref<Transform> model;
    Ref<Seller> seller;
    Ref<Transform> boxTransform;
    Ref<SpriteRenderer> border;

    Ref<Transform> sign; // carries the bubble and the countdown
    Ref<SpriteRenderer> bubble;
    Ref<SpriteRenderer> tntIcon;
    Ref<SpriteRenderer> rewardOfferBubble;
    Ref<WorldText> freeOfferBubble;
    Ref<WorldText> offerTimerField;

    void Appear(bool isFree);
    void Disappear();
    void SetShown(bool isShown);

    void ShowTimeLeft(int seconds) const;
    void SetBorderAlpha(float alpha) const;

private:
    void OnLateFrame() override;

    void AdaptVisualToNewPosition() const;
    std::array<Transform*, 4> SwitchedParts() const;

    CurveAnimationGroup sellerAppearance;
    CurveAnimationGroup boxAppearance;
    CurveAnimation::Cache sellerScale;
    CurveAnimation::Cache boxScale;
    CurveAnimation::Cache timerScale;
    SpriteAlphaAnimation::Cache bubbleFade;
    SpriteAlphaAnimation::Cache borderFade;
};

KioskVisual& BuildKioskVisual(BuildingBase& kiosk);

} // namespace sawline
