#pragma once

#include "engine/scene/Ref.h"

#include <functional>

namespace sawline {

class CanvasGroup;
class UIAlphaAnimation;
class UIScaleAnimation;
struct Frame;

// How a popup comes and goes: its window grows or shrinks while the backdrop fades. It takes touches only while open.
struct PopupTransition {
    Ref<UIScaleAnimation> showPanelAnimation;
    Ref<UIScaleAnimation> hidePanelAnimation;
    Ref<UIAlphaAnimation> alphaAnimation;
    Ref<CanvasGroup> canvasGroup;

    // Each cuts the other short, and a closing that is cut short never calls back.
    void Open() const;
    void Close(std::function<void()> onClosed) const;
    bool IsClosing() const;

private:
    void Stop() const;
};

PopupTransition AddPopupTransition(const Frame& frame);

} // namespace sawline
