#pragma once

#include "core/states/StateMachine.h"
#include "engine/scene/Singleton.h"
#include "train/Train.h"
#include "ui/nitro/ActiveState.h"
#include "ui/nitro/IdleState.h"

namespace sawline {

class ActionButton;
class ParticleSystem;
class UIImage;
struct Hud;

// Switches the nitro on and off, and shows the fuel.
class NitroButton : public SceneSingleton<NitroButton> {
public:
    explicit NitroButton(const Train& train) : train(train) {}

    const Train train;
    Ref<ActionButton> button;
    Ref<ParticleSystem> flameVfx;
    Ref<SceneObject> gauge; // beside the button, while the fuel burns
    Ref<UIImage> progressBarFill;

    bool IsNitroActive() const { return stateMachine.IsStateActive<Nitro::ActiveState>(); }

    // For full screens: a boost ends when the first one opens, and a new one starts when the level is back.
    void Pause();
    void Resume();

private:
    void OnCreate() override { stateMachine.AddStates(idleState, activeState); }
    void OnFirstFrame() override;
    void OnFrame() override;

    StateMachine stateMachine{false};
    Nitro::IdleState idleState{*this};
    Nitro::ActiveState activeState{*this};
    bool isActiveBeforePause = false;
};

NitroButton& BuildNitroButton(const Hud& hud, const Train& train);

} // namespace sawline
