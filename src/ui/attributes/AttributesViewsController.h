#pragma once

#include "progression/attributes/model/Attribute.h"
#include "ui/attributes/AttributeLine.h"

namespace sawline {

// The row of one attribute cell, as high as its text needs.
class AttributeView : public Component {
public:
    explicit AttributeView(const AttributeLine& line)
        : viewTransform(line.rect), attributeText(line.text), attributeImage(line.icon)
    {
    }

    void RefreshAttributeView(const Attribute& cell, bool attributeUnlocked);
    void DisableAttributeView() const { Object().SetActive(false); }

    RectTransform& AttributeViewTransform() const { return *viewTransform; }
    void UpdateAnchoredPositionY(float y) const { viewTransform->SetAnchoredPosition({0, y}); }

private:
    static constexpr Color lockedColor{1, 1, 1, 0.5f};
    static constexpr Color activeColor{1, 1, 1, 1};
    static constexpr float borderSpacing = 30;

    void UpdateAttributeTransformSize() const;

    Ref<RectTransform> viewTransform;
    Ref<Text> attributeText;
    Ref<UIImage> attributeImage;
};

// Lists an item's attribute cells from the top down, locked or not by the item's rarity.
class AttributesViewsController : public Component {
public:
    std::vector<Ref<AttributeView>> attributeViews;
    float spacingY = 0;

    // Also makes its own rectangle as high as the list.
    void RefreshView(std::span<const Attribute> cells, ItemRarity itemRarity) const;
};

// Fills a rectangle that hangs from a top edge, such as a scroll view's content, with a row for each rarity.
// Five rows of two lines are about 700 high. They are made for a well in Tone::Panel.
AttributesViewsController& AddAttributeRows(RectTransform& list);

} // namespace sawline
