/*
 * Lists attribute cells as rows, each as high as its text needs. The rows are made once, one for
 * each rarity, and start hidden. A refresh hides them all, then fills and shows one for each cell,
 * stacking them downwards.
 */
#include "ui/attributes/AttributesViewsController.h"

#include "ui/kit/Metrics.h"

namespace sawline {

void AttributeView::RefreshAttributeView(const Attribute& cell, bool attributeUnlocked)
{
    Object().SetActive(true);
    // A cell without a config still takes up a row, with an empty text.
    attributeText->text = cell.attributeConfig ? cell.attributeConfig->FormattedDescription() : "";
    attributeText->color = attributeUnlocked ? activeColor : lockedColor;

    const Tone tone = RarityTone(cell.attributeRarity);
    attributeImage->sprite = attributeUnlocked ? ActiveAttributeIcon(tone) : LockedAttributeIcon(tone);
    // Comes after the text is set, as the height is measured from it.
    UpdateAttributeTransformSize();
}

void AttributeView::UpdateAttributeTransformSize() const
{
    viewTransform->SetHeight(attributeText->PreferredHeight() + borderSpacing);
}

void AttributesViewsController::RefreshView(std::span<const Attribute> cells, ItemRarity itemRarity) const
{
    for (const Ref<AttributeView>& view : attributeViews)
        view->DisableAttributeView();

    // With a spacing of 10 and rows of 90 and 120, the row centres lie at -55 and -170, and the
    // list becomes 240 high.
    float y = spacingY;
    for (size_t i = 0; i < cells.size(); ++i) {
        // There may be no more cells than rows, or at() throws.
        AttributeView& view = *attributeViews.at(i);
        view.RefreshAttributeView(cells[i], cells[i].IsActiveAt(itemRarity));
        const float height = view.AttributeViewTransform().Size().y;
        view.UpdateAnchoredPositionY(-(y + height * 0.5f));
        y += height + spacingY;
    }
    RectTransform::Of(Object()).SetHeight(y);
}

AttributesViewsController& AddAttributeRows(RectTransform& list)
{
    auto& controller = list.Object().Add<AttributesViewsController>();
    controller.spacingY = Space::small;
    for (size_t i = 0; i < Config<Theme>().rarities.size(); ++i) {
        const AttributeLine line = AddAttributeLine(list);
        controller.attributeViews.emplace_back(line.rect.Object().Add<AttributeView>(line));
        line.rect.Object().SetActive(false);
    }
    return controller;
}

} // namespace sawline
