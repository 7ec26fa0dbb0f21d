#pragma once

#include "engine/audio/SoundRecipe.h"

namespace sawline {

// A sound under its name. It is only a recipe until an AudioOutput wants to play it.
struct AudioClip {
    std::string name;
    SoundRecipe recipe; // with its instruments filled in
    float length = 0;   // seconds at pitch 1

    // All clips of data/sounds/, read on first use and kept for the rest of the process.
    static const std::vector<AudioClip>& All();
    // Throws a DataError for an unknown name.
    static const AudioClip& Named(std::string_view name);
};

class JsonReader;

// In a configuration a clip goes by its name.
void ReadJson(const JsonReader& reader, const AudioClip*& result);

} // namespace sawline
