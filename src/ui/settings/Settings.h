#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/panels/PopupTransition.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

struct Hud;

// The settings popup. It holds the game's pause while it is open, and stays shut while another popup does.
class Settings : public UIPanel {
public:
    Ref<Button> openButton;
    std::vector<Ref<Button>> exitButtons;
    Ref<Button> privacySettingsButton;
    Ref<Button> consentSettingsButton;
    PopupTransition transition;

    void TryShow() override;
    void TryHide() override;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
};

Settings& BuildSettings(SceneObject& parent, const Hud& hud);

} // namespace sawline
