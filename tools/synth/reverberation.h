#pragma once

#include "synth/recipe.h"
#include "synth/samples.h"

namespace quendrix::synth {

/// Puts the sound in a room, which makes it longer by the room's time.
void Reverberate(Sound& sound, const Room& room);

} // namespace quendrix::synth
