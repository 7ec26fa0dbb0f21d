#pragma once

#include "engine/scene/Singleton.h"
#include "ui/popups/GameplayPopUpTransition.h"

namespace sawline {

class Button;
class TNTBuyStation;

// The kiosk's offer: a pack of TNT for an ad, for a skip-it, or free in the tutorial.
class TNTPopUp : public SceneSingleton<TNTPopUp> {
public:
    Ref<GameplayPopUpTransition> transition;
    Ref<Button> closeButton;

    // Only one of these is shown at a time.
    Ref<Button> freeButton;
    Ref<Button> rewardButton;
    Ref<Button> skipItButton;

    // The tutorial's offer cannot be dismissed.
    void ShowPopUp(bool isTutorialOffer);
    void HidePopUp();
    PopUpState State() const { return transition->State(); }

private:
    enum class PopUpMode { ForFree, ForReward, ForSkipIt };

    void OnFirstFrame() override;
    void OnFrame() override;

    PopUpMode TargetMode() const;

    bool isInTutorial = false;
    std::optional<PopUpMode> currentMode;
};

// Becomes the kiosk's popup.
TNTPopUp& BuildTNTPopUp(SceneObject& parent, TNTBuyStation& kiosk);

} // namespace sawline
