#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace sawline {

class Text;

// A few words on a card that pops up, and is always just large enough for them.
class TutorialPrompt : public Component {
public:
    Ref<Text> promptText;

    // Words that are up already stay as they are.
    void Show(const std::string& text);
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().IsActiveSelf(); }

    RectTransform& GetRect() const { return RectTransform::Of(Object()); }

private:
    CurveAnimation::Cache appearance;
};

// It starts hidden. The size of the place does not matter.
TutorialPrompt& AddTutorialPrompt(Parent parent, const Place& place = {});

} // namespace sawline
