#include "support/RunPenguin.h"
#include <array>
#include <cstdio>
#include <sys/wait.h>

PenguinRun RunPenguin(const std::string& args, bool withStderr, const std::string& env) {
    return RunProgram(PENGUIN_EXE, args, withStderr, env);
}

PenguinRun RunProgram(const std::string& program, const std::string& args, bool withStderr, const std::string& env) {
    std::string cmd = "env SDL_VIDEODRIVER=offscreen ALSOFT_CONF=/dev/null ALSOFT_DRIVERS=null XDG_RUNTIME_DIR=/tmp " + env + " " +
                      program + " " + args + (withStderr ? " 2>&1" : " 2>/dev/null");
    PenguinRun r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
    int status = ::pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
