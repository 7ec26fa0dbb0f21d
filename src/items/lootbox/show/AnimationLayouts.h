#pragma once

#include "engine/scene/Component.h"
#include "items/lootbox/loot/LootboxConfig.h"

namespace sawline {

// A row that stays centred as cards join it, and then leaves them alone to be animated.
class AnimationHorizontalLayout : public Component {
public:
    explicit AnimationHorizontalLayout(float spacing) : spacing(spacing) {}

    // Appends the card, switched off.
    void SetItemActivation(Transform& card) const;

private:
    float spacing; // from middle to middle
};

// The two rows of a closing screen: items above, blueprints below.
struct AnimationGroupLayout {
    void AddItem(Transform& card, Lootbox::LootType type) const;

    Ref<AnimationHorizontalLayout> upperHorizontalLayout;
    Ref<AnimationHorizontalLayout> bottomHorizontalLayout;
};

// Lays the places of a tenfold opening out in two rows.
struct LootPositionsFitter {
    static constexpr size_t itemsInRow = 5;

    void Fit(std::span<const Ref<Transform>> itemsPositions) const;

    Vec2 startPos;
    float moveAmountX = 0;
    float moveAmountY = 0; // downwards
};

} // namespace sawline
