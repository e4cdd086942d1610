// libFuzzer target for the level text reader and the level checker: any world file text is
// cut and checked without a crash, and every fault the checker names has a place in the
// file and a printable line (no raw carriage return).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "level/LevelChecker.h"
#include "level/LevelText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto levels = LevelText::CutWorld(text);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto lines = LevelText::Lines(levels[i]);
        for (const std::string& line : lines) LevelText::Cells(line);
        if (auto list = LevelText::BlockList(levels[i]))
            for (const std::string& entry : LevelText::BlockEntries(*list))
                if (entry.size() < 2) std::abort();  // a shorter piece ends the list
    }
    const int lineCount = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    for (const LevelFault& f : LevelChecker::CheckWorld(1, text)) {
        if (f.world != 1 || f.level < 0 || f.level > LevelChecker::kLevels + 1) std::abort();
        if (f.line < 1 || f.line > lineCount || f.column < 0 || f.message.empty()) std::abort();
        if (f.text().find('\r') != std::string::npos) std::abort();
    }
    return 0;
}
