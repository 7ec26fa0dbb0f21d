#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class ActionButton;
class TNTLauncher;
class WalletAnimationHandler;
struct Hud;

// Shows how much TNT the player has, and throws one.
class TNTLaunchButton : public SceneSingleton<TNTLaunchButton> {
public:
    Ref<TNTLauncher> tntLauncher;
    Ref<ActionButton> button;
    Ref<WalletAnimationHandler> wallet; // of the amount on the button

private:
    void OnCreate() override;

    void OnClick();
    void UpdateView();
};

TNTLaunchButton& BuildTNTLaunchButton(const Hud& hud, TNTLauncher& launcher);

} // namespace sawline
