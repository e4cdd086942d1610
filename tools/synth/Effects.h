#pragma once

#include "SoundBuffer.h"

namespace synth {

// Interface sounds, mono, each well under a second.
SoundBuffer tapSound();      // a crisp wooden tick for buttons
SoundBuffer pickSound();     // a rising pop: a block is lifted
SoundBuffer releaseSound();  // a falling pop and a soft thud: a block is put down

// A looping patter of four small steps on snow, 1.4 s.
SoundBuffer stepsSound();
// A short two-part squawk.
SoundBuffer penguinCrySound();

// The outcome of an attempt: a bright rising jingle for a win (1.5 s), two falling muted
// notes for a fail (1 s).
SoundBuffer winJingle();
SoundBuffer failSting();

} // namespace synth
