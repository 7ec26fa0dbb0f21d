#pragma once

#include "engine/scene/Component.h"
#include "targeting/sdks/IAdMediation.h"

namespace sawline {

class Text;
class ThemedButton;
class UIImage;

// The full-screen card that is shown in place of an ad. It holds the game until it is closed; a rewarded one pays once
// it has been up for long enough.
class PlaceholderAd : public Component {
public:
    explicit PlaceholderAd(AdCallbacks& callbacks) : callbacks(callbacks) {}

    Ref<ThemedButton> closeButton;
    // Null for an interstitial.
    Ref<UIImage> rewardBar;
    Ref<Text> rewardCaption;

private:
    void OnCreate() override;

    Routine CountDownToReward();
    Routine Close();

    AdCallbacks& callbacks;
    RoutineSlot step;
};

PlaceholderAd& BuildPlaceholderAd(SceneObject& parent, AdType type, AdCallbacks& callbacks);

} // namespace sawline
