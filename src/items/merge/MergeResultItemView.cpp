/*
 * Previews the result of a merge and keeps the setup from which the result is to be made. The
 * preview starts with SetMergeResultItem and has its level raised as further items come in.
 * GetItemCreationSetup works the setup out afresh from a list of inputs, without touching the
 * picture.
 */
#include "items/merge/MergeResultItemView.h"

#include "items/merge/MergeableItemGroup.h"
#include "items/model/ItemOrders.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

ItemCreationSetup NextRarityOf(const Item& item)
{
    return {ItemConfig::GetNextRarityType(item.ItemRarity()), item.ItemType(), item.ItemLevel()};
}

} // namespace

// The list must not be empty, as the highest level is taken from it. The returned reference is to
// the member, so a later call changes what the caller sees.
const ItemCreationSetup& MergeResultItemView::GetItemCreationSetup(const ItemList& items)
{
    // This replaces the whole setup, so an equip slot from an earlier merge does not linger. The
    // loop then writes the slot of each worn input, and the last one stays.
    setup = NextRarityOf(HighestLevelItem(items));
    for (const auto& item : items)
        if (item->IsEquipped())
            UpdateItemCreationSetup(item->itemData.EquipState);
    return setup;
}

void MergeResultItemView::SetMergeResultItem(const Item& item)
{
    setup = NextRarityOf(item);
    itemPlacement.Show(item.itemConfig, setup.ItemRarity, item.CurrentLevelText());
    activeBackground->SetActive(true);
}

void MergeResultItemView::SetItemLevelForced(int level)
{
    setup.ItemLevel = level;
    itemPlacement.textlevel->text = fmt::format("LV.{0}", level);
}

// Just the display is cleared. The setup keeps its values until the next item or merge overwrites
// them.
void MergeResultItemView::CleanResult() const
{
    itemPlacement.ShowEmpty();
    activeBackground->SetActive(false);
    UpdateMergeIndicators(0);
}

void MergeResultItemView::UpdateMergeIndicators(size_t filledSlots) const
{
    for (size_t i = 0; i < mergeIndicators.size(); ++i)
        mergeIndicators[i]->SetActive(i < filledSlots);
    // With three indicators, two filled slots keep the veil and the third lifts it.
    mergeHideIcon->SetActive(filledSlots != mergeIndicators.size());
}

MergeResultItemView& AddMergeResultItemView(Parent parent, const Place& place)
{
    constexpr float tileSize = 272;
    constexpr float indicatorSize = 64;

    auto& view = AddRectWith<MergeResultItemView>(parent, "MergeResult", place);
    RectTransform& picture = AddRect(view, "Picture", Place::Inside(Anchor::top, Vec2(tileSize)));
    view.activeBackground = AddGlow(picture, Config<Theme>().rays, Place::Sized(Vec2(tileSize * 1.6f))).Object();
    view.itemPlacement = AddItemTile(picture);

    UIImage& veil = AddIcon(picture, "items/blocked");
    veil.color.a = 0.6f;
    AddLabel(veil, "?", Place::Fill(), {TextRole::Banner});
    view.mergeHideIcon = veil.Object();

    LinearLayout& row = AddRow(view, Place::Bottom(indicatorSize), Space::small);
    for (int i = 0; i < itemsPerMerge; ++i) {
        // The empty star stays visible as a socket, and just the full star inside it is switched.
        UIImage& socket = AddIcon(row, "star-empty", Place::Sized(Vec2(indicatorSize)));
        view.mergeIndicators.emplace_back(AddIcon(socket, "star").Object());
    }
    return view;
}

} // namespace sawline
