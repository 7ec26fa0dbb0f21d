/*
 * Fills and places one loot card, which carries an item tile and a blueprint tile and shows one of
 * them at a time. A Refresh method picks the face and fills it, and PutOn later hangs the card on
 * an anchor and switches it on. Cards are reused through a pool, so a refresh must set again
 * whatever an earlier show has changed.
 */
#include "items/lootbox/show/LootView.h"

#include "items/model/Item.h"
#include "ui/kit/Kit.h"

namespace sawline {

void LootView::RefreshItemView(const Item& item)
{
    ShowFace(Lootbox::LootType::Item);
    ItemName = item.DisplayName();
    ItemRarity = item.ItemRarity();
    itemTile.Show(item, false);
    RefreshItemIconPosition(item);
    // The last show faded the mask to 0, so it has to be made opaque again. A blueprint needs no
    // such step, because the mask is a child of the item tile and is switched off with it.
    ChangeMaskAlpha(1);
}

void LootView::RefreshBlueprintView(ItemType type, int lootAmount)
{
    ShowFace(Lootbox::LootType::Blueprint);
    blueprintTile.Show(type, lootAmount);
}

void LootView::PutOn(const Transform& anchor, float scale) const
{
    Object().SetParent(anchor.Object(), Keep::LocalPlacement);
    // The new parent leaves the local values as they were, so position and scale are set after it.
    GetTransform().SetLocalPosition(Vec3(0));
    GetTransform().SetLocalScale(scale);
    Object().SetActive(true);
}

void LootView::ShowFace(Lootbox::LootType type)
{
    LootType = type;
    itemTile.rect->Object().SetActive(!IsBlueprint());
    blueprintTile.rect->Object().SetActive(IsBlueprint());
}

void LootView::RefreshItemIconPosition(const Item& item) const
{
    itemTile.itemIcon->GetRect().SetAnchoredPosition({0, item.ItemType() == ItemType::Pet ? 0 : 10});
}

LootView& BuildLootView(SceneObject& parent)
{
    auto& card = AddRectWith<LootView>(parent, "LootView", Place::Sized(Vec2(LootView::side)));
    card.lootViewCanvasGroup = card.Object().Add<CanvasGroup>();
    RectTransform& behind = AddRect(card, "Behind");

    card.itemTile = AddItemTile(card);
    card.itemTile.itemIcon->GetRect().SetAnchors({0.14f, 0.12f}, {0.86f, 0.84f});
    const Color white = Color::white;
    const Sprite blank =
        Sprite::Load("kit/slot", {{"light", white}, {"face", white}, {"shade", white}, {"outline", white}});
    // Negative insets let the mask reach 4 units past the tile on each side, so the tile's edge is
    // covered too.
    card.appearingMaskEffect = AddIcon(*card.itemTile.rect, blank, Place::Fill(Insets::All(-4)));

    card.blueprintTile = AddBlueprintTile(card);
    card.particlesHandler = AddLootViewParticles(behind, card);
    return card;
}

} // namespace sawline
