#pragma once

#include "engine/scene/Ref.h"
#include "items/lootbox/loot/LootboxConfig.h"

namespace sawline {

class LootboxPriceController;
class LootboxTimer;

// How one kind of lootbox is paid for. Its subscriptions end with it.
class ILootboxButtonBehaviour {
public:
    virtual ~ILootboxButtonBehaviour() = default;

    virtual void RefreshPriceContents() = 0;
    virtual void HandleLootboxClick() = 0;
};

// What a behaviour works with.
struct LootboxOffer {
    const LootboxConfig& lootboxConfig;
    Ref<LootboxPriceController> priceController; // a tutorial's box shows no price
    Ref<LootboxTimer> timer;                     // of the small and the big box
    std::function<void()> openLootboxCallback;
    std::function<void()> insufficientGemsCallback;
};

namespace LootboxBehaviourFactory {

// The behaviour of the offer's kind, with its price already shown.
std::unique_ptr<ILootboxButtonBehaviour> Create(const LootboxOffer& offer);

} // namespace LootboxBehaviourFactory

} // namespace sawline
