/*
 * Rejects audio settings that the playback code could not work with, since that code indexes clip
 * lists and looks effects up by type on the strength of these checks.
 */
#include "core/audio/AudioConfig.h"

#include <fmt/core.h>

namespace sawline {

void SfxData::Validate() const
{
    Require(!Sounds.empty(), "Sounds", "needs a clip");
    Require(Volume >= 0 && Volume <= 10, "Volume", "must lie from 0 to 10");
    Require(Priority >= 0 && Priority <= 256, "Priority", "must lie from 0 to 256");
    Require(PitchRange.x > 0 && PitchRange.y > 0, "PitchRange", "must be above 0");
    // The step count caps the climb of a progressive effect; the other pitch types may leave it at
    // 0.
    Require(PitchType != PitchTypeID::Progressive || ProgressionMaxPlayCount > 0, "ProgressionMaxPlayCount",
            "a progressive effect needs a step");
}

void AudioConfig::Validate() const
{
    Require(InventorySound != nullptr, "InventorySound", "needs a clip");
    Require(!AmbientSounds.empty(), "AmbientSounds", "needs a clip");
    // Goes through the described enumerators, so a newly added effect type fails until it is
    // configured. Both lists count together: one entry in each makes 2 and is refused.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SfxTypeID>>([&](auto effect) {
        const auto count = std::ranges::count(SoundEffects, effect.value, &SfxData::Type) +
                           std::ranges::count(ItemsSoundEffects, effect.value, &SfxData::Type);
        Require(count == 1, "SoundEffects", fmt::format("{} must be configured exactly once", effect.name));
    });
}

} // namespace sawline
