#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class LootboxTimer;

// Ends the cooldowns of the free lootboxes, by dating their last claims far back.
class UnlockFreeLootboxController : public SceneSingleton<UnlockFreeLootboxController> {
public:
    static constexpr auto SmallLootboxClaimTime = "LastClaimTime SmallLootbox";
    static constexpr auto BigLootboxClaimTime = "LastClaimTime BigLootbox";

    std::vector<Ref<LootboxTimer>> lootboxTimers;

    // The boxes can be claimed from the timers' next tick on.
    void UnlockFreeLootbox() const;
};

} // namespace sawline
