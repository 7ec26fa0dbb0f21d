#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace sawline {

class Animator;
class TutorialPrompt;
struct HintLook;

enum class Gesture { Click, Hold };

// A hand that shows where to tap or hold, with its words beside it. It follows its target and takes no touches.
class PointingHand : public Component {
public:
    explicit PointingHand(const HintLook& look) : look(look) {}

    Ref<Animator> animator; // on the point that the finger touches
    Ref<TutorialPrompt> prompt;

    void Show(RectTransform& shownTarget, Gesture gesture = Gesture::Click);
    void Hide() { Object().SetActive(false); }

    const SceneObject& Target() const { return target->Object(); }
    Vec2 Fingertip() const; // screen pixels

private:
    int Priority() const override { return 2000; } // after the layouts and the scroll views
    void OnLateFrame() override { Follow(); }
    void Follow() const;

    const HintLook& look;
    Ref<RectTransform> target;
};

// It starts hidden. With a sorting order it stands in front of what its parent's canvas shows.
PointingHand& AddPointingHand(Parent parent, const HintLook& look, std::optional<int> sortingOrder = {});

} // namespace sawline
