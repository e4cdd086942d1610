#include "SoundCatalog.h"

#include <cmath>

#include "Effects.h"
#include "Sequencer.h"
#include "Tunes.h"

namespace synth {
namespace {

SoundBuffer startMenu() { return renderTune(startMenuTune()); }
SoundBuffer mainSong() { return renderTune(mainSongTune()); }

} // namespace

const std::vector<SoundSpec>& soundCatalog() {
    // Peaks leave headroom below full scale and balance the sounds against each
    // other: a sustained tone (pick, cry) sounds louder than a click at the same
    // peak, so those sit lower.
    static const std::vector<SoundSpec> catalog = {
        {"StartMenu.wav", startMenu, true, 2, 20.0, 60.0, -3.0},
        {"MainSong.wav", mainSong, true, 2, 20.0, 60.0, -3.0},
        {"Tap.wav", tapSound, false, 1, 0.02, 0.3, -3.0},
        {"Pick.wav", pickSound, false, 1, 0.05, 0.4, -6.0},
        {"Release.wav", releaseSound, false, 1, 0.05, 0.5, -4.0},
        {"Steps.wav", stepsSound, true, 1, 1.0, 2.0, -6.0},
        {"PenguinCry.wav", penguinCrySound, false, 1, 0.2, 0.999, -6.0},
        {"WinJingle.wav", winJingle, false, 1, 0.8, 2.0, -5.0},
        {"FailSting.wav", failSting, false, 1, 0.5, 1.5, -6.0},
    };
    return catalog;
}

SoundBuffer renderMastered(const SoundSpec& spec) {
    SoundBuffer sound = spec.render();
    const float peak = sound.peak();
    if (peak > 0.0f) sound.scale(float(std::pow(10.0, spec.peakDb / 20.0) / peak));
    return sound;
}

} // namespace synth
