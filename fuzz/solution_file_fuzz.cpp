// libFuzzer target for the solution file reader: any text is refused with its file and line,
// or read into entries that keep the file's rules and read back the same from their own text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "level/SolutionFile.h"
#include "platform/scene/Assets.h"

// Only the bundled files' lookup needs the asset folders, and the reader is fuzzed without it.
std::string engine::Assets::Resolve(const std::string& path) { return path; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<LevelSolution> solutions;
    std::string error;
    if (!SolutionFile::Parse(text, "fuzz.txt", solutions, error)) {
        if (error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    std::string again;
    int last = 0;
    for (const LevelSolution& s : solutions) {
        if (s.level <= last || s.level > 9 || !s.tap) std::abort();
        if (s.par && static_cast<std::size_t>(*s.par) != s.blocks.size()) std::abort();
        for (const BlockPlacement& b : s.blocks)
            if (!SolutionFile::IsBlockName(b.kind) || b.x < 0 || b.x > 7 || b.y < -5 || b.y > 0) std::abort();
        last = s.level;
        again += s.Format();
    }
    std::vector<LevelSolution> reread;
    if (!SolutionFile::Parse(again, "again.txt", reread, error) || reread.size() != solutions.size()) std::abort();
    for (std::size_t i = 0; i < reread.size(); ++i)
        if (reread[i].Format() != solutions[i].Format()) std::abort();
    return 0;
}
