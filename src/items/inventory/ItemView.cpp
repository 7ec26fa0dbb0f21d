/*
 * Draws one item's cell and routes its taps by the open tab. On the items tab a tap asks for the
 * item's info; on the others it puts the item into the merge or dismantle group or takes it out
 * again. The Refresh methods switch the marks over the tile. Initialize must come first, since the
 * taps and the drawing read the item unchecked.
 */
#include "items/inventory/ItemView.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/model/ItemController.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float popDuration = 0.35f;
constexpr float popStartScale = 0.85f;

// Switches a new mark off and returns its object, so that it can be assigned in one step.
SceneObject& Hidden(const Component& mark)
{
    mark.Object().SetActive(false);
    return mark.Object();
}

} // namespace

void ItemView::Initialize(std::shared_ptr<Item> shownItem)
{
    item = std::move(shownItem);
    Object().name = item->ItemName();
    RefreshItemGeneralView();
    itemButton->OnClick.Subscribe(*this, &ItemView::HandleItemClick);
}

void ItemView::HandleItemClick()
{
    const TabType tab = ItemController::Instance->CurrentLayout;
    if (tab == TabType::ItemsTab) {
        ItemController::Instance->OnItemInfoRequested.Raise(*item);
    } else if (item->IsSelected) {
        // A tab that is neither items nor merge counts as the dismantle tab.
        tab == TabType::MergeTab ? item->RemoveFromMergeGroup() : item->RemoveFromDismantableGroup();
    } else {
        AudioService::Instance->PlaySfx(SfxTypeID::ItemClick);
        tab == TabType::MergeTab ? item->AddToMergeGroup() : item->AddToDismantableGroup();
        pop.Restart(*this, Pop());
    }
}

void ItemView::RefreshItemGeneralView() const
{
    ShowMarks(true, false);
    tile.Show(*item);
}

void ItemView::RefreshItemMergeView(bool hasPartners) const
{
    // A selected item keeps its marks and its button state, whether or not it has partners.
    if (!item->IsSelected)
        ShowMarks(true, hasPartners);
}

void ItemView::RefreshItemMergeability(bool isMergeable) const
{
    ShowMarks(isMergeable, false);
}

void ItemView::RefreshEquipStatus() const
{
    equippedMark->SetActive(item->IsEquipped());
}

void ItemView::ShowMarks(bool isSelectable, bool hasMergeMark) const
{
    itemButton->interactable = isSelectable;
    nonMergeableBlock->SetActive(!isSelectable);
    mergeMark->SetActive(hasMergeMark);
}

Routine ItemView::Pop()
{
    // The pop can be cut off halfway when the cell is disabled; OnDisable then puts the scale back
    // to 1.
    for (float progress : Steps(popDuration)) {
        GetTransform().SetLocalScale(Lerp(popStartScale, 1.0f, VTween::OutBack(progress, 0)));
        co_await NextFrame();
    }
}

ItemView& BuildItemView(SceneObject& parent)
{
    auto& button = AddRectWith<Button>(parent, "Item", Place::Sized(Sizes::slot));
    auto& view = button.Object().Add<ItemView>();
    view.itemButton = button;
    view.tile = AddItemTile(button);
    view.equippedMark = Hidden(AddIcon(button, "items/worn", Place::At(Anchor::bottomLeft, Vec2(68), {28, 34})));
    view.mergeMark = Hidden(AddIcon(button, "items/merge", Place::At(Anchor::topRight, Vec2(76), Vec2(-28))));
    view.nonMergeableBlock = Hidden(AddIcon(button, "items/blocked"));
    view.checkBox = Hidden(AddIcon(button, "items/ticked"));
    return view;
}

} // namespace sawline
