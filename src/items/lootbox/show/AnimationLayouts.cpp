/*
 * Works out where loot cards stand: in a row that grows from its middle, in one of two such rows
 * chosen by loot type, or on a fixed grid.
 */
#include "items/lootbox/show/AnimationLayouts.h"

namespace sawline {

void AnimationHorizontalLayout::SetItemActivation(Transform& card) const
{
    // With a spacing of 200 the first card lands at 0, the second pushes it to -100 and takes 100,
    // and the third makes the row -200, 0, 200.
    Vec3 place(0);
    for (const SceneObject* child : Object().Children()) {
        Transform& earlier = child->GetTransform();
        earlier.SetLocalPosition(earlier.LocalPosition() - Axis::right * (spacing / 2));
        place = earlier.LocalPosition() + Axis::right * spacing;
    }
    card.Object().SetActive(false);
    // The card joins after the loop, which would otherwise shift it too.
    card.Object().SetParent(Object(), Keep::LocalPlacement);
    card.SetLocalPosition(place);
}

void AnimationGroupLayout::AddItem(Transform& card, Lootbox::LootType type) const
{
    (type == Lootbox::LootType::Item ? upperHorizontalLayout : bottomHorizontalLayout)->SetItemActivation(card);
}

void LootPositionsFitter::Fit(std::span<const Ref<Transform>> itemsPositions) const
{
    for (size_t index = 0; index < itemsPositions.size(); ++index) {
        // Index 4 gives cell (4, 0) and index 5 gives (0, -1). Later ones stay in the second row.
        const Vec2 cell = index < itemsInRow ? Vec2(index, 0) : Vec2(index - itemsInRow, -1);
        itemsPositions[index]->SetLocalPosition({startPos + cell * Vec2(moveAmountX, moveAmountY), 0});
    }
}

} // namespace sawline
