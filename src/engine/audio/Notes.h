#pragma once

#include "engine/audio/SoundRecipe.h"

namespace sawline {

struct Note {
    float frequency = 0;
    float start = 0;
    float length = 0;
};

// The notes of a track, repeated to fill `loop` seconds if that is not 0. Each word of the track takes one step:
// "C#4" or "Bb3" is a note, "C4+E4+G4" a chord, "-" holds what came before and "." is a rest. A "|" only guides the
// eye. Throws for any other word, and for a track that does not fit its loop a whole number of times.
std::vector<Note> ReadNotes(const SoundTrack& track, float loop);

} // namespace sawline
