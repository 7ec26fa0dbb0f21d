/*
 * Switches the object on before playing the effect and leaves switching it off to a delayed
 * callback in the caller's slot.
 */
#include "core/helpers/OneShotParticles.h"

#include "core/helpers/Delays.h"
#include "engine/effects/ParticleSystem.h"

namespace sawline {

void PlayOneShot(ParticleSystem& particles, RoutineSlot& slot)
{
    particles.Object().SetActive(true);
    particles.Play();
    slot.RestartTask(particles,
                     AfterDelay(particles.settings.duration, [&particles] { particles.Object().SetActive(false); }));
}

} // namespace sawline
