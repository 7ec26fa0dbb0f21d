#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Event.h"
#include "items/lootbox/loot/LootboxConfig.h"

namespace sawline {

// Counts down, by server time, to the next free claim of one lootbox.
class LootboxTimer : public Component {
public:
    explicit LootboxTimer(const LootboxConfig& lootbox) : lootbox(lootbox) {}

    const LootboxConfig& lootbox;
    Ref<SceneObject> awaitingResponseContent;
    Ref<SceneObject> timerContent;
    Ref<Text> timerText;
    Ref<CanvasGroup> shopCanvasGroup;

    // Raised every second for as long as the claim is waiting.
    Event<> OnLootboxReadyToClaim;

    bool CanClaimLootbox() const { return canClaimLootbox; }
    // The box has been claimed: the cooldown starts over.
    void UpdateLastClaimTime();

    // Nothing can be claimed before the server's time is known.
    void OnValidTimeAwaited() const;
    void OnValidTimeReceived();
    void UpdateClaimState();

    // The stored time of the last claim. After rewriting it from outside, make the timer forget what it has read.
    std::string LastClaimTimeKey() const;
    std::optional<UtcTime> LastClaimTime();
    void ClearClaimTimeForced() { lastClaimTimeCache.reset(); }

private:
    void OnFrame() override;

    bool IsShopActive() const { return shopCanvasGroup->alpha != 0; }
    Routine CountDown();
    void TryUpdateTimerTextSize();

    bool canClaimLootbox = false;
    bool timerTextInitialized = false;
    bool wasShopActive = false;
    std::optional<UtcTime> lastClaimTimeCache;
    RoutineSlot countdown;
};

// Starts the timers as soon as the server's time is known.
class LootboxTimeValidator : public Component {
public:
    std::vector<Ref<LootboxTimer>> lootboxTimers;

private:
    void OnFirstFrame() override;
    void OnServerTimeReceived() const;
    void OnAwaitingResponse() const;
};

} // namespace sawline
