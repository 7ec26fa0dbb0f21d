#pragma once

#include "engine/canvas/WidgetStack.h"

namespace sawline {

class Control;
class Text;

// The interface as a player sees it at one moment, for tools and tests. It does not survive the end of the frame.
class InterfaceView {
public:
    // A control that a finger can reach, and a screen point at which it does.
    struct Target {
        Control* control;
        Vec2 point;
    };

    // Without their tags, from back to front.
    std::vector<std::string> VisibleTexts() const;

    // The interactable controls that can be seen and are not covered, from back to front.
    std::vector<Target> TappableControls() const;

    // The frontmost of them whose object has that name; otherwise the one under the frontmost such text.
    std::optional<Target> FindControl(std::string_view nameOrText) const;

private:
    std::vector<std::pair<const Text*, Rect>> ShownTexts() const;
    std::optional<Vec2> PointThatReaches(const Control& control, Rect area) const;

    WidgetStack stack;
};

} // namespace sawline
