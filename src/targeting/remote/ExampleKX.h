#pragma once

#include "engine/scene/Component.h"
#include "targeting/remote/RemoteVariable.h"

namespace sawline {

// Shows how variables are registered and the service is started. No scene of the game has it.
class ExampleKX : public Component {
public:
    FloatKX playerSpeed{1, "player_speed"};
    FloatKX controlSensivity{1, "control_sensivity"};
    FloatKX gunDamage{1, "gun_damage", OnDamageChanged};
    BoolKX showsTutorial{true, "show_tutorial"};

private:
    void OnCreate() override;

    static void OnDamageChanged(float value);
};

} // namespace sawline
