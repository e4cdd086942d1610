#pragma once

#include "Tune.h"

namespace synth {

// The main menu's tune: calm and cheerful, F major, 90 beats a minute.
Tune startMenuTune();
// The level's tune: light, playful and a little pensive, swung, 112 beats a minute.
Tune mainSongTune();

} // namespace synth
