/*
 * Compares an item with its next rarity on the merge screen. A change of item is turned into a
 * list of stat changes and an attribute text, and clearing the group passes both empty. Either way
 * Show gets them, so the rows, the placeholders and the fitter stay in step.
 */
#include "items/merge/MergeInfoView.h"

#include "items/model/Item.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

SceneObject& AddPlaceholder(Parent parent, std::string text)
{
    Text& label = AddLabel(parent, std::move(text), Place::Fill(), {TextRole::Small, Anchor::center, TextFinish::Flat});
    label.color.a = 0.55f;
    return label.Object();
}

} // namespace

std::vector<StatChange> GetMergeStatChanges(const Item& item)
{
    const ItemRarity next = ItemConfig::GetNextRarityType(item.ItemRarity());
    std::vector<StatChange> changes;
    // Both values are read at the same level, so they differ by rarity alone. The rows later keep
    // the order of this list.
    for (const StatsConfig* stat : item.StatsConfigs())
        changes.push_back({stat->statSprite, stat->GetStat(item.ItemRarity(), item.ItemLevel()),
                           stat->GetStat(next, item.ItemLevel())});
    return changes;
}

void MergeInfoView::HandleMergeItemsGroupChange(const Item& item) const
{
    // There may be no attribute for the next rarity. The empty text then brings up the placeholder
    // in Show.
    const AttributeConfig* attribute = item.itemConfig.GetAttribute(ItemConfig::GetNextRarityType(item.ItemRarity()));
    Show(GetMergeStatChanges(item), attribute ? attribute->FormattedDescription() : "");
}

void MergeInfoView::Show(std::span<const StatChange> changes, std::string attribute) const
{
    ShowStatChanges(statViews, changes);
    defaultStatText->SetActive(changes.empty());
    // This test has to come before the move below, which leaves the string with unspecified
    // content.
    defaultAttributeText->SetActive(attribute.empty());
    attributeText->text = std::move(attribute);
    mergeInfoViewFitter->RefreshBackgroundsPositions(static_cast<int>(changes.size()));
}

MergeInfoView& AddMergeInfoView(Parent parent, Vec2 anchor, Vec2 margin)
{
    auto& view = AddRectWith<MergeInfoView>(parent, "MergeInfo", Place::Inside(anchor, {564, 352}, margin));
    // Both wells start from the same place, and the fitter below is handed the two rects.
    const Place background = Place::At(Anchor::topLeft, {564, 210});
    UIImage& stats = AddShape(view, Shape::Well, Tone::Dark, background);
    UIImage& attribute = AddShape(view, Shape::Well, Tone::Dark, background);

    view.mergeInfoViewFitter = view.Object().Add<MergeInfoViewFitter>();
    view.mergeInfoViewFitter->statsBackground = stats.GetRect();
    view.mergeInfoViewFitter->attributeBackground = attribute.GetRect();

    view.statViews = AddMergeStatRows(stats, Place::Fill(), 56, TextRole::Label);
    // It shares the well with the rows. Show turns it on just when the list is empty, which is
    // when the rows are all hidden.
    view.defaultStatText = AddPlaceholder(stats, "Better stats");
    view.attributeText = AddLabel(attribute, "", Place::Fill(Insets::Sides(Space::small, Space::tiny)),
                                  {TextRole::Small, Anchor::center, TextFinish::Flat});
    view.attributeText->format.wraps = true;
    view.defaultAttributeText = AddPlaceholder(attribute, "A new rarity may add\na new attribute");
    return view;
}

} // namespace sawline
