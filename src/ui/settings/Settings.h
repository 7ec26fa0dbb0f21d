#pragma once

#include "core/ui/UIAlphaAnimation.h"
#include "core/ui/UIScaleAnimation.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

struct Hud;

// The settings popup. It holds the game's pause while it is open, and stays shut while another popup does.
class Settings : public UIPanel {
public:
    Ref<Button> openButton;
    std::vector<Ref<Button>> exitButtons;
    Ref<UIScaleAnimation> showPanelAnimation;
    Ref<UIScaleAnimation> hidePanelAnimation;
    Ref<UIAlphaAnimation> alphaAnimation; // of the backdrop
    Ref<CanvasGroup> canvasGroup;

    void TryShow() override;
    void TryHide() override;

private:
    void OnFirstFrame() override;

    void StopAnimations();
};

Settings& BuildSettings(SceneObject& parent, const Hud& hud);

} // namespace sawline
