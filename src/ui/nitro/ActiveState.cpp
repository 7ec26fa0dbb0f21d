/*
 * Runs a nitro boost from the press that starts it to the one that ends it or to an empty tank.
 * Enter lights the button and engages the train, Update burns the fuel, and Exit undoes what Enter
 * began. Both ends go through IdleState, so the cleanup has one place.
 */
#include "ui/nitro/ActiveState.h"

#include "core/audio/AudioService.h"
#include "core/log/LogSystem.h"
#include "core/motion/Progress.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "persistence/wallet/Inventory.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/nitro/NitroConfig.h"
#include "train/nitro/NitroDrive.h"
#include "ui/hud/ActionButton.h"
#include "ui/nitro/NitroButton.h"
#include "ui/nitro/NitroButtonConfig.h"

namespace sawline {

void Nitro::ActiveState::Enter()
{
    LogSystem::Log("Enter Active State", LogCategory::Nitro);
    AudioService::Instance->PlaySfx(SfxTypeID::NitroActivation);
    ShowButtonBurning(true);
    EngageNitro(owner.train);

    // Kept for the whole boost: it is the full mark of the gauge and the amount that Exit reports
    // the spending against.
    fuelAmountOnStart = Inventory::Shared().nitroFuel.Value();
    timeSinceEnter = 0;
    AnalyticsHandler::NitroActivated(fuelAmountOnStart);
    owner.button->OnClick.Subscribe(*this, &ActiveState::OnClick);
}

void Nitro::ActiveState::Exit()
{
    LogSystem::Log("Exit Active State", LogCategory::Nitro);
    FrequentLongtermCounterFloat& fuel = Inventory::Shared().nitroFuel;
    fuel.ReportSpend("nitro_button", fuelAmountOnStart);
    // NitroButton::Pause also leaves this state, without passing through OnClick or Update, so the
    // flame, glow and drive are switched off here.
    ShowButtonBurning(false);
    DisengageNitro(owner.train);

    AnalyticsHandler::NitroDeActivated(fuel.Value(), timeSinceEnter);
    owner.button->OnClick.Unsubscribe(*this);
}

void Nitro::ActiveState::Update()
{
    timeSinceEnter += Time::Delta();
    FrequentLongtermCounterFloat& fuel = Inventory::Shared().nitroFuel;
    // The setting is seconds per litre: at 4 seconds, a frame of 0.02 burns 0.005 litres.
    fuel.SetValue(fuel.Value() - Time::Delta() / Config<NitroConfig>().FuelConsumptionTimePerLiter);
    // The gauge shows the share of the fuel at the start, not of a full tank: a boost begun with
    // 10 litres stands at half when 5 are left.
    owner.progressBarFill->fillAmount = InverseLerp(0, fuelAmountOnStart, fuel.Value());
    if (fuel.Value() > 0)
        return;

    AudioService::Instance->PlaySfx(SfxTypeID::NitroEmpty);
    AnalyticsHandler::ReportNitroDepleted(timeSinceEnter);
    stateMachine->EnterState<IdleState>();
}

void Nitro::ActiveState::OnClick()
{
    AudioService::Instance->PlaySfx(SfxTypeID::NitroDeActivation);
    stateMachine->EnterState<IdleState>();
}

void Nitro::ActiveState::ShowButtonBurning(bool isBurning)
{
    isBurning ? owner.flameVfx->Play() : owner.flameVfx->Stop();
    // Runs on the owner, since the fade to 0 is started by Exit and goes on after this state has
    // been left.
    glowPowerAnimation.RestartTask(owner, FadeGlowPower(isBurning ? 1 : 0));
    AnimationService::Instance->PlayAnimation(switchCache, owner.button->GetTransform(),
                                              Config<NitroButtonConfig>().switchAnimation);
    owner.gauge->SetActive(isBurning);
    owner.progressBarFill->fillAmount = isBurning ? 1 : 0;
}

Routine Nitro::ActiveState::FadeGlowPower(float target) const
{
    static const ShaderProperty glowPower("_GlowPower");
    Material& background = *owner.button->image->material;
    // Starts from the present glow, so a fade that replaces an unfinished one does not jump.
    const float start = background.GetFloat(glowPower);
    for (float progress : Steps(Config<NitroButtonConfig>().glowAnimationLength)) {
        background.SetFloat(glowPower, Lerp(start, target, progress));
        co_await NextFrame();
    }
}

} // namespace sawline
