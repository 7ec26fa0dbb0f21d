/*
 * Reads the sound recipes under sounds/ into one list that is built once and never changed, so
 * pointers into it stay valid and can serve as a clip's identity. LoadClips reads the shared
 * instruments first, then the other files, and passes each recipe through MakeClip, which puts the
 * instruments' layers in. Lookups by name from code and from JSON both go through Find and differ
 * only in how they report a miss.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Synthesiser.h"

#include <fmt/core.h>

namespace sawline {
namespace {

using Instruments = OrderedMap<std::string, std::vector<SoundLayer>>;
using Recipes = OrderedMap<std::string, SoundRecipe>;

constexpr std::string_view instrumentsName = "instruments";

std::string PathOf(std::string_view name)
{
    return fmt::format("sounds/{}.json", name);
}

AudioClip MakeClip(const std::string& name, SoundRecipe recipe, const Instruments& instruments)
{
    for (SoundTrack& track : recipe.tracks) {
        if (track.instrument.empty())
            continue;
        if (!instruments.contains(track.instrument))
            throw std::invalid_argument(fmt::format("there is no instrument \"{}\"", track.instrument));
        const std::vector<SoundLayer>& layers = instruments.at(track.instrument);
        // The instrument's layers go in front of the track's own, so a track can add layers to its
        // instrument.
        track.layers.insert(track.layers.begin(), layers.begin(), layers.end());
    }
    // Measured once the layers are in, and before the recipe is moved away in the next statement.
    const float length = Synthesiser::LengthOf(recipe);
    return {name, std::move(recipe), length};
}

std::vector<AudioClip> LoadClips()
{
    const auto instruments = Assets::Load<Instruments>(PathOf(instrumentsName));
    std::vector<AudioClip> clips;
    for (const std::string& file : Assets::List("sounds")) {
        // This file maps names to lists of layers, so it cannot be read as recipes.
        if (file == instrumentsName)
            continue;
        for (const auto& [name, recipe] : Assets::Load<Recipes>(PathOf(file))) {
            try {
                // Names must be unique across all files, since Find stops at the first match.
                if (std::ranges::count(clips, name, &AudioClip::name) > 0)
                    throw std::invalid_argument("another sound has this name");
                clips.push_back(MakeClip(name, recipe, instruments));
            } catch (const std::invalid_argument& error) {
                // Adds the file and the sound to the message, which by itself names neither.
                throw DataError(fmt::format("{}: {}: {}", PathOf(file), name, error.what()));
            }
        }
    }
    return clips;
}

const AudioClip* Find(std::string_view name)
{
    const auto clip = std::ranges::find(AudioClip::All(), name, &AudioClip::name);
    return clip == AudioClip::All().end() ? nullptr : &*clip;
}

} // namespace

const std::vector<AudioClip>& AudioClip::All()
{
    // The language runs this once, even with several threads calling. If loading throws, the next
    // call tries again.
    static const std::vector<AudioClip> clips = LoadClips();
    return clips;
}

const AudioClip& AudioClip::Named(std::string_view name)
{
    const AudioClip* clip = Find(name);
    if (!clip)
        throw DataError(fmt::format("There is no sound \"{}\"", name));
    return *clip;
}

void ReadJson(const JsonReader& reader, const AudioClip*& result)
{
    result = Find(reader.Read<std::string>());
    if (!result)
        reader.Fail("there is no such sound");
}

} // namespace sawline
