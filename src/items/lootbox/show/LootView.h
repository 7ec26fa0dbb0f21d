#pragma once

#include "core/pools/GenericPool.h"
#include "engine/canvas/CanvasGroup.h"
#include "items/blueprints/BlueprintView.h"
#include "items/lootbox/loot/LootboxConfig.h"
#include "items/lootbox/show/LootViewParticlesHandler.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

// One card of a lootbox's show: an item, or a number of blueprints.
class LootView : public Component {
public:
    static constexpr float side = 168;

    ItemTile itemTile;
    Ref<UIImage> appearingMaskEffect; // white, and hides the item until it has faded
    BlueprintTile blueprintTile;
    Ref<CanvasGroup> lootViewCanvasGroup;
    LootViewParticlesHandler particlesHandler;

    // What it shows. Blueprints have neither a rarity nor a name.
    Lootbox::LootType LootType = Lootbox::LootType::Item;
    sawline::ItemRarity ItemRarity = ItemRarity::Common;
    std::string ItemName;
    bool IsBlueprint() const { return LootType == Lootbox::LootType::Blueprint; }

    void RefreshItemView(const Item& item);
    void RefreshBlueprintView(ItemType type, int lootAmount);
    void ChangeMaskAlpha(float alpha) const { appearingMaskEffect->color.a = alpha; }
    void ChangeLootAlpha(float alpha) const { lootViewCanvasGroup->alpha = alpha; }

    // Switches the card on, right on the anchor and as its child.
    void PutOn(const Transform& anchor, float scale) const;

private:
    void ShowFace(Lootbox::LootType type);
    void RefreshItemIconPosition(const Item& item) const;
};

using LootViewsPool = GenericPool<LootView>;

LootView& BuildLootView(SceneObject& parent);

} // namespace sawline
