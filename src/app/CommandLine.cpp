#include "app/CommandLine.h"
#include "progress/PlayerLanguage.h"
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// from_chars stops at the first character it cannot use, so the end pointer must have reached the
// end of the text: "12x" reads 12, stops at x and is refused. A leading minus is taken, a leading
// plus or space is not, and a number too large for a long comes back as an error code.
bool wholeNumber(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}
// The whole text, finite: "nan", "inf" and trailing letters are no number of seconds.
bool number(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars itself accepts "inf" and "nan", so isfinite does the refusing; "1e999" already
    // fails with a range error.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty() && std::isfinite(out);
}
}  // namespace

std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program + " [options]\n"
           "  --headless            no window; fixed frame time; draws only for --screenshot\n"
           "  --frames N            run N frames, then quit\n"
           "  --seconds S           run S seconds of game time, then quit\n"
           "  --data-dir DIR        the folder of the progress file\n"
           "  --worlds DIR          read world1.txt .. world5.txt from DIR\n"
           "  --world W --level L   start straight in level L of world W\n"
           "  --dump-scene FILE     at quit, write the live scene objects as JSON\n"
           "  --seed N              seed of the random generator\n"
           "  --size WxH            window or offscreen size (default 1280x720)\n"
           "  --screenshot FILE     after the last frame, write the screen as PNG\n"
           "  --samples N           samples a pixel for smooth edges, where the graphics offer them (default 4, 1 on a software rasterizer); with one, a post pass smooths the edges\n"
           "  --audio-out FILE      write the headless mix as a WAV file\n"
           "  --replay FILE         touches and keys from a replay file\n"
           "  --no-mouse-touch      the mouse does not stand for a touch\n"
           "  --check-levels DIR    check world1.txt .. world5.txt of DIR, name every fault, exit 1 if any\n"
           "  --report              with --check-levels: search every level (or --world W --level L) and print\n"
           "                        a line each: par, trials, spare blocks, won only shoved or by timing, seconds\n"
           "  --solve W             play world W's solutions from level 1 to its ending; exit 1 if a level is not won\n"
           "  --from-menu           with --solve: no shortcut; level 1 of world W is chosen in the menu (by hand or --replay)\n"
           "  --keys                with --solve: play by keys alone (with --from-menu, the menu too)\n"
           "  --switch              with --solve: play by one switch alone, the focus scanning every 0.5 s\n"
           "  --par W L             search the fewest blocks that win level L of world W (L 0: all nine,\n"
           "                        W 0: every world), headless, the levels side by side on threads\n"
           "  --jobs N              with --par or --report: levels searched at once (default: one a core)\n"
           "  --level-code W L      print the level code of level L of world W (with --worlds: of its files)\n"
           "  --play-code CODE      play the level of a code; exit 2 when the code is refused or its level cannot be won\n"
           "  --solutions DIR       read the solution files world1.txt .. world5.txt from DIR\n"
           "  --assets DIR          the game's data folder (holding assets/ and gen-assets/); also $PENGUIN_ASSETS\n"
           "  --lang LL             speak this language (en de fr es it pt_BR nl pl ru), not the kept choice nor the system's\n"
           "  --system-lang LIST    the system's languages, best first (\"de-DE,en\"; the browser page passes them)\n"
           "  --trace-startup       print the steps of the start, with their milliseconds, to standard error\n"
           "  --version             the program's name and version\n"
           "  --help                this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) { error = a + " needs a value"; return false; }
            out = args[++i];
            // An empty folder or file name would quietly mean the current folder or a default.
            if (out.empty()) { error = a + ": the value is empty"; return false; }
            return true;
        };
        std::string v;
        long n = 0;
        double d = 0;
        if (a == "--help" || a == "-h") cl.help = true;
        else if (a == "--version") cl.version = true;
        else if (a == "--headless") cl.engine.headless = true;
        else if (a == "--no-mouse-touch") cl.engine.mouseStandsForTouch = false;
        else if (a == "--trace-startup") cl.traceStartup = true;
        else if (a == "--samples") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 1 || n > 16) { error = "--samples: not a number of samples from 1 to 16: " + v; return std::nullopt; }
            cl.engine.samples = static_cast<int>(n);
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 0) { error = "--frames: not a whole number of frames: " + v; return std::nullopt; }
            cl.engine.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!number(v, d) || d < 0) { error = "--seconds: not a number of seconds: " + v; return std::nullopt; }
            cl.engine.seconds = d;
        } else if (a == "--world" || a == "--level") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n)) { error = a + ": not a whole number: " + v; return std::nullopt; }
            // Level 10 is the world's ending, as after its ninth level is won.
            const bool world = a == "--world";
            if (world ? (n < 1 || n > 5) : (n < 1 || n > 10)) {
                error = a + (world ? ": not a world from 1 to 5: " : ": not a level from 1 to 10: ") + v;
                return std::nullopt;
            }
            (world ? cl.world : cl.level) = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n)) { error = "--seed: not a whole number: " + v; return std::nullopt; }
            cl.engine.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            long w = 0, h = 0;
            if (x == std::string::npos || !wholeNumber(v.substr(0, x), w) || !wholeNumber(v.substr(x + 1), h) || w < 16 || h < 16 ||
                w > 8192 || h > 8192) {
                error = "--size: expected WxH, such as 1280x720: " + v;
                return std::nullopt;
            }
            cl.engine.width = static_cast<int>(w);
            cl.engine.height = static_cast<int>(h);
        } else if (a == "--data-dir") { if (!value(cl.engine.dataDir)) return std::nullopt; }
        else if (a == "--worlds") { if (!value(cl.worldsDir)) return std::nullopt; }
        else if (a == "--assets") { if (!value(cl.assetsDir)) return std::nullopt; }
        else if (a == "--system-lang") { if (!value(cl.systemLanguages)) return std::nullopt; }
        else if (a == "--lang") {
            if (!value(cl.language)) return std::nullopt;
            if (!PlayerLanguage::Known(cl.language)) { error = "--lang: not one of the game's languages (en de fr es it pt_BR nl pl ru): " + cl.language; return std::nullopt; }
        }
        else if (a == "--dump-scene") { if (!value(cl.engine.dumpScene)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(cl.engine.screenshot)) return std::nullopt; }
        else if (a == "--audio-out") { if (!value(cl.engine.audioOut)) return std::nullopt; }
        else if (a == "--replay") { if (!value(cl.engine.replay)) return std::nullopt; }
        else if (a == "--check-levels") { if (!value(cl.checkLevels)) return std::nullopt; }
        else if (a == "--from-menu") cl.fromMenu = true;
        else if (a == "--keys") cl.keys = true;
        else if (a == "--switch") cl.oneSwitch = true;
        else if (a == "--report") cl.report = true;
        else if (a == "--solutions") { if (!value(cl.solutions)) return std::nullopt; }
        else if (a == "--solve") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 1 || n > 5) { error = "--solve: not a world from 1 to 5: " + v; return std::nullopt; }
            cl.solve = static_cast<int>(n);
        } else if (a == "--par") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 0 || n > 5) { error = "--par: not a world from 0 to 5: " + v; return std::nullopt; }
            cl.par = true;
            cl.parWorld = static_cast<int>(n);
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 0 || n > 9) { error = "--par: not a level from 0 to 9: " + v; return std::nullopt; }
            cl.parLevel = static_cast<int>(n);
        } else if (a == "--level-code") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 1 || n > 5) { error = "--level-code: not a world from 1 to 5: " + v; return std::nullopt; }
            cl.levelCodeWorld = static_cast<int>(n);
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 1 || n > 9) { error = "--level-code: not a level from 1 to 9: " + v; return std::nullopt; }
            cl.levelCodeLevel = static_cast<int>(n);
        } else if (a == "--play-code") {
            if (!value(cl.playCode)) return std::nullopt;
        } else if (a == "--jobs") {
            if (!value(v)) return std::nullopt;
            if (!wholeNumber(v, n) || n < 1 || n > 256) { error = "--jobs: not a count from 1 to 256: " + v; return std::nullopt; }
            cl.jobs = static_cast<int>(n);
        }
        else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    if (cl.solve && cl.par) {
        error = "--solve and --par do not go together";
        return std::nullopt;
    }
    if ((cl.solve || cl.par) && cl.world) {
        error = "--solve and --par choose their own levels; leave out --world and --level";
        return std::nullopt;
    }
    if ((cl.keys || cl.oneSwitch) && !cl.solve) {
        error = "--keys and --switch go with --solve";
        return std::nullopt;
    }
    if (cl.keys && cl.oneSwitch) {
        error = "--keys and --switch do not go together";
        return std::nullopt;
    }
    if (cl.report && cl.checkLevels.empty()) {
        error = "--report goes with --check-levels";
        return std::nullopt;
    }
    if ((cl.levelCodeWorld || !cl.playCode.empty()) && (cl.solve || cl.par || cl.world || (cl.levelCodeWorld && !cl.playCode.empty()))) {
        error = "--level-code and --play-code go with no other level choice (--solve, --par, --world, each other)";
        return std::nullopt;
    }
    if (cl.fromMenu && !cl.solve) {
        error = "--from-menu goes with --solve";
        return std::nullopt;
    }
    if (cl.world.has_value() != cl.level.has_value()) {
        error = "--world and --level go together";
        return std::nullopt;
    }
    return cl;
}
