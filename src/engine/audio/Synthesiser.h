#pragma once

#include "engine/audio/Samples.h"
#include "engine/audio/SoundRecipe.h"

// Turns recipes, whose instruments have been filled in, into sound. It keeps no state, so any thread may call it.
namespace sawline::Synthesiser {

// How many seconds Render gives, at almost no cost. Throws for a recipe that cannot be played.
float LengthOf(const SoundRecipe& recipe);

Samples Render(const SoundRecipe& recipe);

} // namespace sawline::Synthesiser
