/*
 * Counts down to a lootbox's next free claim. The validator keeps its timers waiting until the
 * server's time is known, then has each start its CountDown, which calls UpdateClaimState once a
 * second. That derives the remaining time from the last claim, raises the ready event and renews
 * the text. UpdateLastClaimTime begins the next cooldown.
 */
#include "items/lootbox/offers/LootboxTimer.h"

#include "core/network/DateTimeService.h"
#include "core/text/TimeTexts.h"
#include "engine/math/Format.h"
#include "persistence/LongtermStore.h"

namespace sawline {

namespace {

using Hours = std::chrono::duration<double, std::chrono::hours::period>;

UtcTime GetDateTimeNow()
{
    return DateTimeService::Instance->DateTimeNow();
}

std::string CountdownText(LootboxType type, Ticks remaining)
{
    // For 50 hours this gives 2 days and a rest of 2 hours, so "2d. 02h. 00min.". The small box
    // shows the rest alone, and 30 hours would read 06:00:00, hence the limit in
    // LootboxConfig::Validate.
    const auto days = std::chrono::floor<std::chrono::days>(remaining);
    const std::chrono::hh_mm_ss rest(remaining - days);
    switch (type) {
    case LootboxType::Small:
        return fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(), rest.seconds().count());
    case LootboxType::Big:
        return fmt::format("{}d. {:02}h. {:02}min.", days.count(), rest.hours().count(), rest.minutes().count());
    default:
        return {};
    }
}

} // namespace

void LootboxTimer::UpdateLastClaimTime()
{
    // Cleared at once; waiting for the next tick would leave time for a second free claim.
    canClaimLootbox = false;
    lastClaimTimeCache = GetDateTimeNow();
    LongtermStore::SetString(Module::Milestones, LastClaimTimeKey(), Helpers::SerializeTime(*lastClaimTimeCache));
}

void LootboxTimer::OnValidTimeAwaited() const
{
    timerContent->SetActive(false);
    awaitingResponseContent->SetActive(true);
}

void LootboxTimer::OnValidTimeReceived()
{
    awaitingResponseContent->SetActive(false);
    timerContent->SetActive(true);
    // A player with no stored claim starts with a full cooldown, not with a free box.
    if (!LastClaimTime())
        UpdateLastClaimTime();
    countdown.RestartTask(*this, CountDown());
}

void LootboxTimer::UpdateClaimState()
{
    const std::optional<UtcTime> lastClaim = LastClaimTime();
    const Ticks cooldown = std::chrono::round<Ticks>(Hours(lootbox.claimCooldown));
    // Claimed at 10:00 with a cooldown of 4 hours, at 13:00 there is 1 hour left. Zero or less
    // means ready.
    const Ticks remaining = lastClaim ? *lastClaim + cooldown - GetDateTimeNow() : cooldown;
    if (lastClaim) {
        canClaimLootbox = remaining <= Ticks::zero();
        // Raised again on every tick while the claim stays open, so subscribers must bear repeats.
        if (canClaimLootbox)
            OnLootboxReadyToClaim.Raise();
    }

    timerContent->SetActive(!canClaimLootbox);
    // The claim state above is kept up even with the shop closed; only the text waits for it to
    // open.
    if (!canClaimLootbox && lastClaim && IsShopActive()) {
        timerText->text = "Free in: " + CountdownText(lootbox.lootboxType, remaining);
        TryUpdateTimerTextSize();
    }
}

std::string LootboxTimer::LastClaimTimeKey() const
{
    return fmt::format("LastClaimTime {0}Lootbox", ToText(lootbox.lootboxType));
}

std::optional<UtcTime> LootboxTimer::LastClaimTime()
{
    // The store is read only until a time is found. From then on the cache answers, and
    // UpdateLastClaimTime sets both.
    if (!lastClaimTimeCache) {
        const std::string stored = LongtermStore::GetString(Module::Milestones, LastClaimTimeKey(), "");
        if (!stored.empty())
            lastClaimTimeCache = Helpers::DeserializeTime(stored);
    }
    return lastClaimTimeCache;
}

// The text is not kept up while the shop is closed, and would be seen stale until the next tick.
void LootboxTimer::OnFrame()
{
    // True only in the frame in which the shop goes from closed to open. The countdown runs only
    // once the server's time has come, so no claim is judged before that.
    const bool hasOpened = !std::exchange(wasShopActive, IsShopActive()) && IsShopActive();
    if (hasOpened && countdown.IsRunning())
        UpdateClaimState();
}

Routine LootboxTimer::CountDown()
{
    while (true) {
        UpdateClaimState();
        co_await Seconds(1);
    }
}

// The first text settles the size, so that the letters do not swell and shrink with the digits.
void LootboxTimer::TryUpdateTimerTextSize()
{
    if (std::exchange(timerTextInitialized, true))
        return;
    // Only ever shrinks: a text that wants 400 in a width of 300 is scaled by 0.75, a shorter one
    // keeps its size.
    timerText->format.size *= std::min(1.0f, timerText->GetRect().Size().x / timerText->PreferredWidth());
    timerText->format.minSize = 0;
}

void LootboxTimeValidator::OnFirstFrame()
{
    DateTimeService::Instance->OnServerTimeReceived.Subscribe(*this, &LootboxTimeValidator::OnServerTimeReceived);
    // The time may have arrived before this subscription, in which case the event alone could
    // leave the timers waiting.
    if (DateTimeService::Instance->HasServerTime())
        OnServerTimeReceived();
    else
        OnAwaitingResponse();
}

void LootboxTimeValidator::OnServerTimeReceived() const
{
    for (const Ref<LootboxTimer>& timer : lootboxTimers)
        timer->OnValidTimeReceived();
}

void LootboxTimeValidator::OnAwaitingResponse() const
{
    for (const Ref<LootboxTimer>& timer : lootboxTimers)
        timer->OnValidTimeAwaited();
}

} // namespace sawline
