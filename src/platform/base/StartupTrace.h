#pragma once
// A timeline of the start, for finding where the wait before the first picture goes:
// when switched on, each step prints one line to standard error with the milliseconds
// since the process began (its exec, from the kernel's start time) and since the last
// step. Off, a step costs one test of a flag.
#include <string_view>

namespace engine::StartupTrace {

void Enable();
// A step ended now.
void Step(std::string_view what);
// The start is over: later steps print nothing.
void End();

}  // namespace engine::StartupTrace
