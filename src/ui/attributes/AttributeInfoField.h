#pragma once

#include "ui/attributes/AttributeLine.h"

namespace sawline {

// One line of the AttributesInfoPopup.
class AttributeInfoField : public Component {
public:
    explicit AttributeInfoField(const AttributeLine& line)
        : rectTransform(line.rect), textField(line.text), imageField(line.icon)
    {
    }

    // The offset is that of its top edge from the list's.
    void Setup(std::string text, Sprite icon, float minHeight, float offsetY) const
    {
        textField->text = std::move(text);
        imageField->sprite = std::move(icon);
        const float height = std::max(textField->PreferredHeight(), minHeight);
        rectTransform->SetHeight(height);
        rectTransform->SetAnchoredPosition({0, -(height * 0.5f + offsetY)});
    }

    float GetVerticalSize() const { return rectTransform->Size().y; }

private:
    Ref<RectTransform> rectTransform;
    Ref<Text> textField;
    Ref<UIImage> imageField;
};

} // namespace sawline
