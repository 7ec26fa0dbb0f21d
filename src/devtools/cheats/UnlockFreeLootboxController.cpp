#include "devtools/cheats/UnlockFreeLootboxController.h"

#include "core/text/TimeTexts.h"
#include "items/lootbox/offers/LootboxTimer.h"
#include "persistence/LongtermStore.h"

namespace sawline {

void UnlockFreeLootboxController::UnlockFreeLootbox() const
{
    constexpr UtcTime longAgo = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1) + std::chrono::seconds(1);
    for (const Ref<LootboxTimer>& timer : lootboxTimers) {
        LongtermStore::SetString(Module::Milestones, timer->LastClaimTimeKey(), Helpers::SerializeTime(longAgo));
        timer->ClearClaimTimeForced();
    }
}

} // namespace sawline
