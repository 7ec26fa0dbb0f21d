/*
 * Borrows a pooled flame effect, fits it to the burning time and flashes its glow. The vfx
 * reference also tells whether the effect is still on loan: the return callback clears it, and
 * Flash, Stop and the destructor do nothing once it is null.
 */
#include "world/visuals/BurnEffect.h"

#include "core/audio/AudioService.h"
#include "core/pools/VfxEmitter.h"

namespace sawline {

namespace {

constexpr Color paleGlow{1, 0.78f, 0.5f, 0.35f};
constexpr float flashDuration = 0.075f;

} // namespace

BurnEffect::BurnEffect(Vec3 position, float burningDuration)
{
    AudioService::Instance->PlaySfx(SfxTypeID::BurnResource);

    // The effect goes back with the glow that it came with, whenever that is.
    vfx = VfxEmitter::Emit(VfxType::Burn, position, {}, [self = Ref(*this)](PoolableVfx&) {
        if (!self || !self->vfx)
            return;
        // The flash has to stop before the colour is restored, or it could write to an effect that
        // is back in the pool. Without the restore, the next borrower could start with a pale
        // glow.
        self->flash.Stop();
        self->burnGlowVfx->settings.startColor = self->burnGlowDefaultColor;
        self->vfx = nullptr;
    });
    for (ParticleSystem* system : vfx->Object().AllInChildren<ParticleSystem>())
        system->settings.duration = burningDuration;
    // The glow is the first child, so the order of the effect's children matters.
    burnGlowVfx = vfx->Object().Child(0).Get<ParticleSystem>();
    // This must be read before the first flash overwrites it.
    burnGlowDefaultColor = burnGlowVfx->settings.startColor;
    Flash();
}

BurnEffect::~BurnEffect()
{
    if (vfx)
        vfx->ReturnToPool();
}

void BurnEffect::Flash()
{
    if (vfx)
        flash.Restart(*vfx, ShowFlash());
}

void BurnEffect::Stop()
{
    if (vfx)
        vfx->Vfx.Stop();
}

Routine BurnEffect::ShowFlash()
{
    burnGlowVfx->settings.startColor = paleGlow;
    co_await Seconds(flashDuration);
    burnGlowVfx->settings.startColor = burnGlowDefaultColor;
}

} // namespace sawline
