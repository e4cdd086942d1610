#pragma once
// What the menu tests share: where the menu's buttons are on a 1280 x 720 screen, replay
// files of taps on them, objects by their path, and pixels of screenshots.
#include "support/TestWorld.h"
#include "platform/base/Math.h"
#include "platform/scene/Object.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace menu {

using engine::Vec2;

// Screen pixels, origin bottom left, of the menu scene's buttons at 1280 x 720.
inline const Vec2 kPlayAtStart{640, 350};  // the play button stays there
inline const Vec2 kInfo{66, 654}, kDelete{172, 654}, kMute{1108, 654}, kQuit{1214, 654};
inline const Vec2 kDeleteYes{520, 250}, kDeleteNo{760, 250}, kInfoClose{1034, 594};
inline const Vec2 kWorldHome{150, 622}, kWorldCenter{640, 430}, kWorldLeft{350, 430}, kWorldRight{930, 430};
inline Vec2 LevelButton(int level) { return {640.0f + (level - 5) * 104.0f, 145}; }

struct Tap {
    double time;
    Vec2 at;
};

// Files below a new temporary folder (removed when the test program ends); the folder.
std::string ScratchFiles(const std::map<std::string, std::string>& files);

// A replay file of taps (down, and up a tenth of a second later); its path.
inline std::string ReplayFile(const std::vector<Tap>& taps) {
    std::string text;
    for (const Tap& t : taps) {
        const std::string xy = " " + std::to_string(t.at.x) + " " + std::to_string(t.at.y) + "\n";
        text += std::to_string(t.time) + " begin" + xy + std::to_string(t.time + 0.1) + " end" + xy;
    }
    return ScratchFiles({{"taps.replay", text}}) + "/taps.replay";
}

// The live object at this path ("Canvas/PanelWord/ButtonLeft"), or null.
engine::Object* At(const std::string& path);
// Active in the hierarchy.
bool Shown(const std::string& path);
template <class T> T* Get(const std::string& path) {
    engine::Object* o = At(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Steps until the game clock reaches `time`.
void StepTo(TestWorld& w, double time);

// An RGBA picture read back from a screenshot; rows from the top.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    bool ok() const { return width > 0; }
    // The pixel at screen coordinates (origin bottom left, as touches give them).
    engine::Color at(Vec2 screen) const;
    // The mean brightness (0..1) of the whole picture.
    double brightness() const;
};
// Draws the frame that is on screen now and reads it back.
Shot TakeShot(TestWorld& w, const std::string& name);
// How far apart two colours are, 0..1 per channel at most.
float Distance(engine::Color a, engine::Color b);
// Relative luminance and the contrast ratio of two colours, as accessibility checks use them.
double Luminance(engine::Color c);
double Contrast(engine::Color a, engine::Color b);

}  // namespace menu
