/*
 * Waits for a press while nitro is off, and starts the boost if there is fuel. Meanwhile a loop on
 * the owner draws attention to the button, from Enter until Exit stops it.
 */
#include "ui/nitro/IdleState.h"

#include "core/log/LogSystem.h"
#include "engine/math/Random.h"
#include "persistence/wallet/Inventory.h"
#include "progression/boosters/NitroBooster.h"
#include "train/nitro/NitroConfig.h"
#include "ui/hud/ActionButton.h"
#include "ui/nitro/NitroButton.h"
#include "ui/nitro/NitroButtonConfig.h"

namespace sawline {

namespace {

bool HasFuel()
{
    return Inventory::Shared().nitroFuel.Value() > 0;
}

} // namespace

void Nitro::IdleState::Enter()
{
    LogSystem::Log("Enter Ready for activation state", LogCategory::Nitro);
    // An empty tank on arrival, as after a boost that ran dry, ends the booster's cooldown early.
    if (!HasFuel())
        NitroBooster::Instance->SkipCooldown();
    attentionLoop.RestartTask(owner, CallForAttention());
    owner.button->OnClick.Subscribe(*this, &IdleState::OnClick);
}

void Nitro::IdleState::Exit()
{
    LogSystem::Log("Exit idle state", LogCategory::Nitro);
    attentionLoop.Stop();
    owner.button->OnClick.Unsubscribe(*this);
}

void Nitro::IdleState::OnClick()
{
    if (HasFuel()) {
        stateMachine->EnterState<ActiveState>();
    } else {
        // Without fuel the state stays as it is: the button refuses, and the wallet announces the
        // shortage to its listeners.
        owner.button->Refuse();
        Inventory::Shared().nitroFuel.InvokeValueInsufficient();
    }
}

Routine Nitro::IdleState::CallForAttention()
{
    const Vec2 delays = Config<NitroConfig>().attentionAnimationDelayRange;
    // Has no end of its own, so Exit has to stop it.
    while (true) {
        co_await Seconds(Random::Range(delays.x, delays.y));
        // Asked after each wait, because fuel can arrive or run out in the meantime. An empty tank
        // skips only this round.
        if (HasFuel())
            AnimationService::Instance->PlayAnimation(attentionCache, owner.button->GetTransform(),
                                                      Config<NitroButtonConfig>().attentionAnimation);
    }
}

} // namespace sawline
