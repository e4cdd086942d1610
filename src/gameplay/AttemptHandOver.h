#pragma once
// How an ended attempt, won or failed, hands over to the next load of the game scene:
// `beforeCurtain` real seconds, then the story curtain closes (two seconds), and two real
// seconds after that `next` runs (it loads the scene). A tap moves on at once: the curtain
// closes in a quarter second and `next` runs as soon as it is shut; `hurried` asks for that
// from the start (a restart).
#include "platform/scene/Sequence.h"
#include <functional>
#include <string>

constexpr float kHurriedCurtainSeconds = 0.25f;

engine::Sequence HandOverAttempt(double beforeCurtain, std::string caller, std::function<void()> next,
                                 bool hurried = false);
