#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/effects/ParticleSystem.h"

namespace sawline {

class Camera;
struct Hud;

// A banner with a countdown that slides down from the top edge, under confetti.
class GoldenRushPanel : public Component {
public:
    Ref<Transform> mainCamera;
    Ref<Text> timerField;
    Template<ParticleSystem> confettiVFX;
    Vec3 confettiOffset{0, 3.15f, 3.7f};
    Vec3 confettiEulerAngles{90, 0, 0};

    void Appear();
    void Hide() { Object().SetActive(false); }
    void SetTimerText(int value) { timerField->text = std::to_string(value); }

private:
    Routine SlideDown();
};

// Hidden, above the top of the HUD, which Appear slides it down into.
GoldenRushPanel& BuildGoldenRushPanel(const Hud& hud, Camera& mainCamera);

} // namespace sawline
