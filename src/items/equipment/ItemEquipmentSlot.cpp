/*
 * Ties a worn item to its slot and undoes the tie. AddItem links the two both ways, adds the
 * item's attributes and listens to its level and to the blueprint count, so that either change
 * redraws the tile and has the controller scan for upgrades. RemoveItem takes these steps back
 * while the item is still linked. A click goes to the controller when it awaits an item of this
 * slot's type, and otherwise to the cell of the worn item.
 */
#include "items/equipment/ItemEquipmentSlot.h"

#include "core/motion/Progress.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/equipment/EquipmentConfig.h"
#include "items/equipment/EquipmentController.h"
#include "items/inventory/ItemView.h"
#include "items/model/ItemIcons.h"
#include "items/widgets/UIArrowsAnimator.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr float shadowedAlpha = 0.3f;

} // namespace

void ItemEquipmentSlot::OnFirstFrame()
{
    equipmentSlotButton->OnClick.Subscribe(*this, &ItemEquipmentSlot::HandleSlotClick);
    UIArrowsAnimator::Instance->AddSelectSlotArrow(*selectSlotArrow);
}

void ItemEquipmentSlot::AddItem(Item& item, bool playEquipAnimation)
{
    // A busy slot is emptied first. Overwriting EquippedItem would leave the old item's attributes
    // counted and its level event still bound to this slot.
    if (IsBusy())
        RemoveItem();

    UIArrowsAnimator::Instance->AddUpgradeArrow(*upgradeArrow);
    EquippedItem = item.shared_from_this();
    item.EquipmentSlot = this;
    // In an inactive hierarchy the item goes in without the animation; the other steps are the
    // same.
    if (playEquipAnimation && Object().IsActiveInHierarchy())
        equipAnimation.RestartTask(*this, PlayEquipAnimation());

    AddEquippedItemAttributes();
    BlueprintsStorage::Instance->OnBlueprintsCountChanged.Subscribe(*this, &ItemEquipmentSlot::RefreshItemView);
    item.OnItemLevelChanged.Subscribe(*this, &ItemEquipmentSlot::RefreshItemView);
    RefreshItemView();
    slotIcon->SetActive(false);
}

// Needs a busy slot, as the pointer is used unchecked. The attributes and the level event are
// reached through EquippedItem, so it is cleared after them.
void ItemEquipmentSlot::RemoveItem()
{
    HandleSlotClear();
    RemoveEquippedItemAttributes();
    BlueprintsStorage::Instance->OnBlueprintsCountChanged.Unsubscribe(*this);
    EquippedItem->OnItemLevelChanged.Unsubscribe(*this);
    EquippedItem->EquipmentSlot = nullptr;
    EquippedItem = nullptr;
    slotIcon->SetActive(true);
    // Comes last, so that the scan already finds this slot empty.
    equipmentController->UpdateUpgradableItemsCount();
}

void ItemEquipmentSlot::SetUpgradeArrowStatus(bool isActive) const
{
    // True only permits the arrow; an empty slot or an item that can't be upgraded keeps it
    // hidden.
    upgradeArrow->Object().SetActive(isActive && IsUpgradable());
}

void ItemEquipmentSlot::SetActiveSelectSlotArrow(bool isActive) const
{
    selectSlotArrow->Object().SetActive(isActive);
}

void ItemEquipmentSlot::SetActiveShadowMask(bool isActive) const
{
    equipmentSlotButton->interactable = !isActive;
    canvasGroup->alpha = isActive ? shadowedAlpha : 1;
}

void ItemEquipmentSlot::HandleSlotClick()
{
    // With no item awaited the optional is empty and equals no type, so the click falls through to
    // the worn item. An empty slot then does nothing.
    if (equipmentController->AwaitingItemType() == slotType)
        equipmentController->PutItemInSelectedSlot(*this);
    else if (IsBusy())
        EquippedItem->itemView->HandleItemClick();
}

void ItemEquipmentSlot::HandleSlotClear() const
{
    itemView.ShowEmpty();
    SetUpgradeArrowStatus(false);
}

void ItemEquipmentSlot::RefreshItemView() const
{
    itemView.Show(*EquippedItem);
    SetUpgradeArrowStatus(true);
    equipmentController->UpdateUpgradableItemsCount();
}

void ItemEquipmentSlot::AddEquippedItemAttributes() const
{
    AttributeSystem::Instance->AddAttributes(EquippedItem->ActiveAttributes());
}

void ItemEquipmentSlot::RemoveEquippedItemAttributes() const
{
    AttributeSystem::Instance->RemoveAttributes(EquippedItem->ActiveAttributes());
}

Routine ItemEquipmentSlot::PlayEquipAnimation()
{
    const EquipmentConfig& config = Config<EquipmentConfig>();
    const bool hasAccent = std::ranges::count(config.itemTypesWithSlotAnimationAccent, slotType) > 0;
    if (hasAccent) {
        itemView.itemIcon->SetEnabled(false);
        PlaySlotAccentEquipVfxes(*EquippedItem);
    }

    // Types with an accent pop just the rarity icon while the effects carry the item's picture, so
    // the item icon is off until the end. Other types scale the whole slot.
    Transform& popping = hasAccent ? itemView.itemRarityIcon->GetTransform() : GetTransform();
    for (float progress : Steps(config.equipAnimationLength)) {
        popping.SetLocalScale(config.equipAnimationScaleCurve.Evaluate(progress));
        co_await NextFrame();
    }
    // Sets the exact size, whatever value the curve's last step gave.
    popping.SetLocalScale(1);
    itemView.itemIcon->SetEnabled(true);
}

void ItemEquipmentSlot::PlaySlotAccentEquipVfxes(const Item& item) const
{
    for (const Ref<ParticleSystem>& effect : slotAccentEquipVfxs) {
        effect->Object().FindInParents<UIParticle>()->sprite = item.ItemIcon();
        effect->Play();
    }
}

ItemEquipmentSlot& BuildItemEquipmentSlot(Parent parent, const Place& place, ItemType type, int index)
{
    auto& button = AddRectWith<Button>(parent, fmt::format("{0}Slot{1}", ToText(type), index), place);
    // The slot's equipmentController is left for the caller to set; clicks and refreshes go
    // through it.
    auto& slot = button.Object().Add<ItemEquipmentSlot>(type, index);
    slot.equipmentSlotButton = button;
    slot.canvasGroup = button.Object().Add<CanvasGroup>();
    slot.itemView = AddItemTile(button);

    UIImage& emptyIcon = AddIcon(button, BlueprintsData::GetBlueprintsCategorySpriteBig(type),
                                 Place::Sized(button.GetRect().Size() * 0.56f).Moved({0, 4}));
    emptyIcon.color = Color::white.WithAlpha(0.35f);
    slot.slotIcon = emptyIcon.Object();

    slot.slotAccentEquipVfxs = {AddUIParticles(button, "items/SlotAccent")};
    slot.upgradeArrow = AddIcon(button, "arrow-up", Place::At(Anchor::topRight, Vec2(72), {-22, -40})).GetRect();
    slot.selectSlotArrow = AddIcon(button, "items/select-arrow", Place::At(Anchor::top, Vec2(170), {0, 50})).GetRect();
    slot.SetUpgradeArrowStatus(false);
    slot.SetActiveSelectSlotArrow(false);
    return slot;
}

} // namespace sawline
