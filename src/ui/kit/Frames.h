#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/kit/SortingOrder.h"
#include "ui/kit/ThemedButton.h"
#include "ui/panels/CanvasVisibilityController.h"

namespace sawline {

// A canvas with what switches and fades it, all on one object.
struct Layer {
    SceneObject& object;
    Canvas& canvas;
    CanvasVisibilityController& visibility;
    CanvasGroup& group;
};

enum class Starts { Shown, Hidden };

Layer AddLayer(Parent parent, std::string name, int sortingOrder, Starts starts = Starts::Shown);

// A popup or a full screen. It starts hidden; opening and closing it is its owner's business.
struct Frame : Layer {
    UIImage& background;    // the dimmer or the backdrop
    RectTransform& window;  // all but the background, to be scaled or moved
    RectTransform& content; // the free room inside
    Text& title;
    Ref<ThemedButton> closeButton; // null without one
};

struct PopupOptions {
    std::string title;
    Vec2 size{900, 900}; // the content is 128 narrower and 200 lower
    bool hasCloseButton = true;
    int sortingOrder = SortingOrder::popup;
    Tone ribbon = Tone::Orange;
};

// A panel with a title ribbon in the middle of the dimmed screen.
Frame AddPopup(Parent parent, std::string name, const PopupOptions& options);

struct FullScreenOptions {
    std::string title;
    bool hasCloseButton = true;
    int sortingOrder = SortingOrder::fullScreen;
    Tone ribbon = Tone::Orange;
};

// A patterned backdrop with the title ribbon and the close button along the top of the safe area.
Frame AddFullScreen(Parent parent, std::string name, const FullScreenOptions& options);

// Its ribbon and its close button, for a screen with a backdrop of its own.
Text& AddScreenTitle(Parent safeArea, std::string title, Tone ribbon = Tone::Orange);
ThemedButton& AddScreenCloseButton(Parent safeArea);

} // namespace sawline
