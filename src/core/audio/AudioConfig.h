#pragma once

#include "core/audio/SfxTypeID.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace sawline {

enum class PitchTypeID { Default, Random, Progressive };
BOOST_DESCRIBE_ENUM(PitchTypeID, Default, Random, Progressive)

// One sound effect: its clips, and how often and at what pitch it plays.
struct SfxData {
    SfxTypeID Type{};
    std::vector<const AudioClip*> Sounds; // variants
    PitchTypeID PitchType = PitchTypeID::Default;
    float Volume = 1;
    int Priority = 128; // 0 is the most important
    float DelayBetweenPlayback = 0;
    // A progressive effect that is played again within this many seconds climbs one of so many steps of its range.
    float ProgressionTimestamp = 0;
    int ProgressionMaxPlayCount = 0;
    Vec2 PitchRange{1, 1}; // low, high

    // These two change as the game runs.
    int ProgressionCurrentPlayCount = 0;
    float LastPlayTime = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(SfxData, (),
                      (Type, Sounds, PitchType, Volume, Priority, DelayBetweenPlayback, ProgressionTimestamp,
                       ProgressionMaxPlayCount, PitchRange))

// Every effect and all music of the game.
struct AudioConfig {
    static constexpr auto file = "config/AudioConfig.json";

    std::vector<SfxData> SoundEffects;
    std::vector<SfxData> ItemsSoundEffects;
    const AudioClip* InventorySound = nullptr;
    std::vector<const AudioClip*> AmbientSounds; // by the scene's build index

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(AudioConfig, (), (SoundEffects, ItemsSoundEffects, InventorySound, AmbientSounds))

} // namespace sawline
