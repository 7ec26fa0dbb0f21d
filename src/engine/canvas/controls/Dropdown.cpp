/*
 * Builds one row button per option when it opens and destroys the rows when it closes. A click on
 * a row closes the list before it sets the value.
 */
#include "engine/canvas/controls/Dropdown.h"

namespace sawline {

void Dropdown::SetOptions(std::vector<std::string> newOptions)
{
    options = std::move(newOptions);
    SetValue(0);
}

void Dropdown::SetValue(int index)
{
    // Without options the upper bound would be -1, so it is raised to 0.
    index = Clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    caption->text = options.empty() ? "" : options[static_cast<size_t>(index)];
    // New options change the caption, but raise nothing if the index was 0 already.
    if (std::exchange(value, index) != index)
        OnValueChanged.Raise(index);
}

void Dropdown::Close()
{
    list->SetActive(false);
    for (SceneObject* row : rows->Object().Children())
        row->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent& event)
{
    if (IsInteractable() && !list->IsActiveSelf())
        Open();
    Button::OnPointerClick(event);
}

void Dropdown::Open()
{
    int index = 0;
    for (const std::string& option : options) {
        Button& row = Instantiate([&]() -> Button& { return buildRow(rows->Object(), option); });
        row.OnClick.Subscribe(*this, [this, chosen = index++] {
            Close();
            SetValue(chosen);
        });
    }
    list->SetActive(true);
}

} // namespace sawline
