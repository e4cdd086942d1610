#pragma once
// Runs the built game executable as a player or a tool would, with the test machine's
// settings (offscreen video, no audio device, a runtime folder), and collects its output.
#include <string>

struct PenguinRun {
    int code = -1;    // the exit code, or -1 when it did not exit normally
    std::string out;  // standard output, and standard error too when asked for
};

// `env`: further NAME=VALUE settings after the test machine's (an empty value unsets one
// for the game, as SDL reads it).
PenguinRun RunPenguin(const std::string& args, bool withStderr = true, const std::string& env = "");
// The same with another build of the game (a benchmark set beside an older build).
PenguinRun RunProgram(const std::string& program, const std::string& args, bool withStderr = true, const std::string& env = "");
