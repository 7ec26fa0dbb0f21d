#pragma once

#include "items/lootbox/show/AnimationLayouts.h"
#include "items/lootbox/show/LootboxPanel.h"

namespace sawline {

// Deals ten items to their places one after the other, and then the blueprints in a row below them.
class MultipleItemsLootboxPanel : public LootboxPanel {
public:
    std::vector<Ref<Transform>> itemsFinalPositions; // one for each item
    Ref<AnimationHorizontalLayout> blueprintLayout;
    Ref<Button> exitButton;

    void TryShow(std::span<const LootViewConfig> loot, LootboxType type) override;
    void ShowNextLootItem() override;

private:
    void OnFirstFrame() override;
    void Skip();

    Routine Fly(Ref<LootView> card, Ref<Transform> place);
    static Routine Land(Ref<LootView> card);

    void ShowTotalLoot() override;
    void EndDealing() const;
    void PlaceBlueprint(const LootView& card) const;
    Routine ShowBlueprints();
    Routine ShowExit();

    size_t dealtCount = 0;
    RoutineSlot lootShowRoutine;
};

MultipleItemsLootboxPanel& BuildMultipleItemsLootboxPanel(SceneObject& parent);

} // namespace sawline
