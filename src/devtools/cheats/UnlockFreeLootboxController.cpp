/*
 * Makes the free lootboxes claimable by overwriting both stored claim times and then telling each
 * timer to forget its own. The store has to be written first, since the timers read from it again.
 */
#include "devtools/cheats/UnlockFreeLootboxController.h"

#include "core/text/TimeTexts.h"
#include "items/lootbox/offers/LootboxTimer.h"
#include "persistence/LongtermStore.h"

namespace sawline {

void UnlockFreeLootboxController::UnlockFreeLootbox() const
{
    // One second past midnight UTC on 1 January 2000.
    constexpr UtcTime longAgo = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1) + std::chrono::seconds(1);
    for (const char* key : {SmallLootboxClaimTime, BigLootboxClaimTime})
        LongtermStore::SetString(Module::Milestones, key, Helpers::SerializeTime(longAgo));
    // The timers read the stored times again.
    for (const Ref<LootboxTimer>& timer : lootboxTimers)
        timer->ClearClaimTimeForced();
}

} // namespace sawline
