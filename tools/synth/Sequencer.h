#pragma once

#include "SoundBuffer.h"
#include "Tune.h"

namespace synth {

// Plays a tune into a stereo loop exactly its bars long. Notes that ring past
// the end wrap round onto the start, so the loop joins without a seam.
SoundBuffer renderTune(const Tune& tune);

// Beat position after swing: off-beat eighths move from .5 to `swing`.
double swungBeat(double beat, double swing);

} // namespace synth
