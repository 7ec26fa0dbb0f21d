#pragma once

#include "core/helpers/FloatingButtonStatus.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

// The look of an On/Off switch, whose knob and word slide past each other.
class FloatingButton : public Component {
public:
    Sprite activeButtonBackgroundSprite;
    Sprite inactiveButtonBackgroundSprite;
    Ref<Transform> movingButtonTransform;
    Ref<UIImage> buttonBackground;
    Ref<Text> statusTextField;

    // Flips the switch.
    void OnClick() { SetStatus(Helpers::ConvertBoolToFloatingButtonStatus(status == FloatingButtonStatus::Off)); }
    void SetStatus(FloatingButtonStatus value);
    void UpdateVisualState();
    void Move(Vec3 buttonTargetPosition, Vec3 statusTargetPosition);

private:
    Routine Slide(Vec3 buttonTargetPosition, Vec3 statusTargetPosition);

    FloatingButtonStatus status = FloatingButtonStatus::On;
    RoutineSlot moveAnimation;
};

// Its object is the switch's button.
FloatingButton& AddFloatingButton(Parent parent, std::string name, const Place& place);

} // namespace sawline
