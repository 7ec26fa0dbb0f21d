#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Singleton.h"

namespace sawline {

class CanvasVisibilityController;
class OverlayCanvasController;

// Opens and closes the shop, which holds the game's pause while it shows.
class ShopPanel : public SceneSingleton<ShopPanel> {
public:
    // Where the scrolled content stands at every opening.
    static inline const Vec2 shopContentPosition{0, -940};

    Ref<OverlayCanvasController> overlayCanvasController;
    Ref<CanvasVisibilityController> canvasVisibilityController;
    Ref<CanvasGroup> contentCanvasGroup;
    Ref<ScrollView> scrollRect;
    Ref<Button> openButton;
    Ref<Button> exitButton;
    std::vector<Ref<Component>> uiParticles; // enabled only while it is shown

    Event<> OnClosed; // when it has faded out

    bool IsShowing() const { return isShowing; }
    // Does nothing while another screen holds the pause.
    void Open();
    void Close();

    // At once and without the event. The HUD stays away until it is returned.
    void CloseForced();
    void ReturnCanvasesStates() const;

private:
    void OnFirstFrame() override;

    void SetShowing(bool value);
    Routine Fade(bool isAppearing);
    static Routine HideWorldLater();

    bool isShowing = false;
    RoutineSlot transition;
    RoutineSlot delayedHide;
};

} // namespace sawline
