#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

class EventTriggerButton;
class Text;
struct AttributeConfig;

// A developer's row that adds or removes one attribute: once for a tap, again and again while a button is held.
class AttributeCheat : public Component {
public:
    Ref<Text> textField;
    Ref<EventTriggerButton> decreaseAmountButton;
    Ref<EventTriggerButton> increaseAmountButton;

    void Setup(const AttributeConfig& config);

private:
    static constexpr float holdTimeStep = 0.15f;

    enum class Change { Add, Remove };

    // The attribute system may be created after the row.
    void OnFirstFrame() override { UpdateText(); }

    void Listen(EventTriggerButton& button, Change change);
    Routine Hold(Change change);
    void Apply(Change change);
    void UpdateText();

    const AttributeConfig* attributeData = nullptr;
    bool isHeld = false;
    RoutineSlot holdCoroutine;
};

// A row for a column. Its buttons are named "Add<name>" and "Remove<name>".
AttributeCheat& AddAttributeCheat(Parent parent, const AttributeConfig& config);

} // namespace sawline
