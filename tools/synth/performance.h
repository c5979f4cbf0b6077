#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace quendrix::synth {

/// Plays every note of the recipe to its end, with no room around it and at no particular loudness.
Sound Perform(const Recipe& recipe);

} // namespace quendrix::synth
