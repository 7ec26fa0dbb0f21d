#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/math/Curve.h"

namespace sawline {

class WagonCargo;
struct Hud;

// The pulse of an upgrade.
struct CapacityScaleConfig {
    static constexpr auto file = "config/ui/CapacityScaleConfig.json";

    Curve scaleCurve;
    Curve alphaCurve;
    Color outlineColor;
};
BOOST_DESCRIBE_STRUCT(CapacityScaleConfig, (), (scaleCurve, alphaCurve, outlineColor))

// The gauge that shows how full the cargo wagon is.
class CapacityScale : public Component {
public:
    Ref<UIImage> scale;
    Ref<Text> fillmentValueField;
    Ref<SceneObject> maxCapacityText;
    Ref<UIImage> outlineImage;
    Ref<UIImage> infinityImage;
    Sprite baseGradientSprite;
    Sprite infinityGradientSprite;
    std::vector<Ref<UIImage>> backgrounds; // red while the wagon is full

    // From now on shows what the wagon reports.
    void Follow(WagonCargo& cargo);

    void SetFillment(int amount) { fillmentValue = amount; }
    void SetCapacity(int capacity) { capacityValue = capacity; }
    void PlayUpgradeAnimation() { upgradeAnimation.RestartTask(*this, Pulse()); }

    // For the time in which the wagon takes any load.
    void EnableInfinityAnimation();
    void DisableInfinityAnimation();

private:
    void OnFrame() override;

    float FillAmount() const { return static_cast<float>(fillmentValue) / static_cast<float>(capacityValue); }
    void MoveFill();
    void ShowAsFull(bool isFull);
    void Throb(Transform& label);
    Routine Pulse();

    int fillmentValue = 0;
    int capacityValue = 10;
    int displayingFillmentValue = -1;
    int displayingCapacityValue = 10;
    float throbProgress = 0;
    bool isOverridedByInfinityAnimation = false;
    RoutineSlot upgradeAnimation;
};

CapacityScale& BuildCapacityScale(const Hud& hud);

} // namespace sawline
