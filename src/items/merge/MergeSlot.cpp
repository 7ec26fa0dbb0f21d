/*
 * Holds one item picked for a merge and shows it with a short drop-in. Including an item stores
 * it, marks it with the slot's index and starts the animation; excluding undoes all three. A tap
 * does not empty the slot directly but asks MergeController, which sees the slots together.
 */
#include "items/merge/MergeSlot.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/merge/MergeController.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr float dropDuration = 0.35f;
constexpr float dropStartScale = 1.2f;
// The frame vanishes once 0.05 of the 0.35 seconds have passed, which is at a progress of about
// 0.14.
constexpr float frameFadeDelay = 0.05f;

} // namespace

void MergeSlot::OnFirstFrame()
{
    ShowItemView(nullptr);
    Object().Get<Button>().OnClick.Subscribe(*this, [this] {
        if (!IsEmpty())
            MergeController::Instance->TryExcludeItemFromMergeSlot(*ReferenceItem);
    });
}

void MergeSlot::IncludeItemToSlot(Item& item)
{
    // A full slot ignores the new item without a word, so a caller that must know has to ask
    // IsEmpty first.
    if (!IsEmpty())
        return;
    // The slot shares ownership, so the item outlives its removal from other lists. It must
    // already be held by a shared_ptr, or this call throws.
    ReferenceItem = item.shared_from_this();
    item.MergeSlotIndex = mergeSlotIndex;
    ShowItemView(&item);
    dropIn.Restart(*this, DropIn());
}

void MergeSlot::ExcludeItemFromSlot(bool forceExclude)
{
    if (!forceExclude)
        AudioService::Instance->PlaySfx(SfxTypeID::ItemClick);
    // A drop-in that kept running would hide the frame again after ShowItemView has brought it
    // back.
    dropIn.Stop();
    // The slot is empty before the item is cleared, and the local pointer keeps the item alive
    // until then.
    if (const auto item = std::exchange(ReferenceItem, nullptr))
        item->Clear();
    ShowItemView(nullptr);
}

void MergeSlot::ShowItemView(const Item* item) const
{
    // An earlier drop-in has left the frame transparent.
    mergeSlot->color.a = 1;
    previewMask->SetActive(!item);
    itemPlacement.rect->Object().SetActive(item != nullptr);
    if (item)
        itemPlacement.Show(*item);
}

Routine MergeSlot::DropIn() const
{
    for (float progress : Steps(dropDuration)) {
        const float eased = VTween::OutBack(progress, 3.5f);
        // The scale goes from 1.2 to 1. When the easing overshoots to 1.1, it dips to 0.98 and
        // then settles.
        itemPlacement.rect->SetLocalScale(dropStartScale + eased * (1 - dropStartScale));
        canvasGroup->alpha = eased;
        if (progress * dropDuration >= frameFadeDelay)
            mergeSlot->color.a = 0;
        co_await NextFrame();
    }
}

MergeSlot& AddMergeSlot(Parent parent, int index, const Place& place)
{
    auto& button = AddRectWith<Button>(parent, fmt::format("MergeSlot{0}", index), place);
    auto& slot = button.Object().Add<MergeSlot>();
    slot.mergeSlotIndex = index;
    slot.mergeSlot = AddShape(button, Shape::Slot, Tone::Dark);
    UIImage& plus = AddIcon(button, "plus", Place::Sized(Vec2(76)));
    plus.color.a = 0.35f;
    slot.previewMask = plus.Object();
    slot.itemPlacement = AddItemTile(button);
    // The group sits on the tile alone, so fading the item leaves the frame and the plus
    // untouched.
    slot.canvasGroup = slot.itemPlacement.rect->Object().Add<CanvasGroup>();
    return slot;
}

} // namespace sawline
