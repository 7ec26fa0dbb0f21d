#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

// A button that shows one of several options, and opens a list of them when clicked.
class Dropdown : public Button {
public:
    Event<int> OnValueChanged;

    Ref<Text> caption;
    Ref<SceneObject> list; // active while it is open
    Ref<RectTransform> rows;
    std::function<Button&(SceneObject& parent, const std::string& option)> buildRow;

    // Selects the first of them.
    void SetOptions(std::vector<std::string> newOptions);
    const std::vector<std::string>& Options() const { return options; }

    int Value() const { return value; }
    void SetValue(int index);

    void Close();

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Open();

    std::vector<std::string> options;
    int value = 0;
};

} // namespace sawline
