#pragma once

#include <optional>

#include "synth/samples.h"

namespace quendrix::synth {

/// Brings a sound to the loudness that all sounds share and rounds off its peaks. With `loop`, it is wound onto a
/// circle of that many seconds; without, it is ended softly where it has died away.
void Master(Sound& sound, std::optional<double> loop);

} // namespace quendrix::synth
