#pragma once

#include "core/animation/CurveAnimationGroup.h"
#include "engine/assets/Assets.h"
#include "progression/features/FeaturesUnlocker.h"
#include "ui/kit/ThemedButton.h"

namespace sawline {

struct ActionButtonConfig {
    static constexpr auto file = "config/ui/ActionButtonConfig.json";

    std::vector<CurveAnimation> forbidAnimation;
};
BOOST_DESCRIBE_STRUCT(ActionButtonConfig, (), (forbidAnimation))

// A big button of the HUD that spends something, with what is left of it on a plate under the icon.
class ActionButton : public ThemedButton {
public:
    Ref<UIImage> plate;
    Ref<Text> amount;

    // Shakes, for a press with nothing to spend.
    void Refuse() { refusal.Play(GetTransform(), Config<ActionButtonConfig>().forbidAnimation); }

private:
    CurveAnimationGroup refusal;
};

// It fills the place while its feature is unlocked, and until then a padlock names the level that opens it.
ActionButton& AddActionButton(RectTransform& place, UnLockableFeatureType feature, int unlockLevel,
                              std::string_view icon, Tone tone);

} // namespace sawline
