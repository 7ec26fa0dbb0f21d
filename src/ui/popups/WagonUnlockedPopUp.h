#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"

namespace sawline {

class Button;
class ParticleSystem;
class GameplayPopUpTransition;
class Text;
class UIImage;
class WagonsController;

// Celebrates the train's first wagon of a new level, and holds the game paused until it is closed.
class WagonUnlockedPopUp : public SceneSingleton<WagonUnlockedPopUp> {
public:
    Ref<WagonsController> wagonsController;
    Ref<GameplayPopUpTransition> transition;
    Ref<UIImage> previewImage;
    Ref<Text> levelField;
    Ref<Text> previousDamageField;
    Ref<Text> currentDamageField;
    Ref<Button> closeButton;
    Ref<ParticleSystem> confettiVFX;

    void ShowPopUp(int wagonLevel);
    void HidePopUp();

    Event<int> OnWagonPopupClosed; // with the level that was shown

private:
    void OnEnable() override;
    void OnDisable() override;

    int cashedWagonlevel = 0;
    RoutineSlot confetti;
};

WagonUnlockedPopUp& BuildWagonUnlockedPopUp(SceneObject& parent, WagonsController& wagonsController);

} // namespace sawline
