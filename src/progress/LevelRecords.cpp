#include "progress/LevelRecords.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/DamagedFile.h"
#include <sstream>

using engine::Files;
using engine::Log;

namespace {
const std::string kHeader = "level-records";
// More blocks than any panel holds: a number past it is not a count the game wrote.
constexpr int kMostBlocks = 99;
}  // namespace

std::string LevelRecords::Path() { return Files::PersistentDataPath() + "/LevelRecords.txt"; }

int LevelRecords::Entry(int world, int level) {
    if (world < 1 || world > 5 || level < 1 || level > 9) return -1;
    return (world - 1) * 9 + level - 1;
}

int LevelRecords::Stars(int blocks, std::optional<int> par) {
    if (!par || blocks <= *par) return 3;
    return blocks == *par + 1 ? 2 : 1;
}

std::optional<int> LevelRecords::Fewest(int world, int level) const {
    const int e = Entry(world, level);
    if (e < 0 || fewest_[static_cast<size_t>(e)] == 0) return std::nullopt;
    return fewest_[static_cast<size_t>(e)] - 1;
}

bool LevelRecords::RecordWin(int world, int level, int blocks) {
    const int e = Entry(world, level);
    if (e < 0 || blocks < 0 || blocks > kMostBlocks) return false;
    int& kept = fewest_[static_cast<size_t>(e)];
    const bool beaten = kept != 0 && blocks < kept - 1;
    if (kept == 0 || blocks < kept - 1) kept = blocks + 1;
    return beaten;
}

std::string LevelRecords::Text() const {
    std::string text = kHeader + " " + std::to_string(kVersion) + "\n";
    for (int world = 1; world <= 5; ++world)
        for (int level = 1; level <= 9; ++level)
            if (std::optional<int> n = Fewest(world, level))
                text += std::to_string(world) + " " + std::to_string(level) + " " + std::to_string(*n) + "\n";
    return text;
}

std::optional<LevelRecords> LevelRecords::Parse(const std::string& text, std::string& fault) {
    std::istringstream in(text);
    if (!DamagedFile::ReadHeaderLine(in, kHeader, kVersion, fault)) return std::nullopt;
    std::string line;
    LevelRecords records;
    for (int n = 2; std::getline(in, line); ++n) {
        std::istringstream fields(line);
        int world = 0, level = 0, blocks = -1;
        const bool read = static_cast<bool>(fields >> world >> level >> blocks) && (fields >> std::ws).eof();
        const int e = read ? Entry(world, level) : -1;
        if (e < 0 || blocks < 0 || blocks > kMostBlocks) {
            fault = "line " + std::to_string(n) + " is not \"world level blocks\"";
            return std::nullopt;
        }
        if (records.fewest_[static_cast<size_t>(e)] != 0) {
            fault = "line " + std::to_string(n) + " repeats world " + std::to_string(world) + " level " + std::to_string(level);
            return std::nullopt;
        }
        records.fewest_[static_cast<size_t>(e)] = blocks + 1;
    }
    return records;
}

LevelRecords LevelRecords::Load() {
    bool offDisk = false;
    if (std::optional<LevelRecords> records = DamagedFile::Load<LevelRecords>(
            Path(), &LevelRecords::Parse, {"The level records file", "the records start empty", "the records start empty"}, offDisk))
        return *records;
    LevelRecords fresh;
    fresh.keepOffDisk_ = offDisk;
    return fresh;
}

bool LevelRecords::Save() const {
    // Another copy of the game holds the folder, or a damaged file that could not be moved
    // aside is still in its place.
    if (keepOffDisk_ || !Files::PersistentDataWritable()) return false;
    const std::string path = Path(), text = Text();
    if (Files::WriteAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()))) return true;
    Log::Error("LevelRecords: cannot write " + path + "; the previous file is kept");
    return false;
}

bool LevelRecords::Delete() {
    const std::string path = Path();
    if (!Files::Exists(path)) return true;
    if (Files::PersistentDataWritable() && Files::Delete(path)) return true;
    Log::Error("LevelRecords: could not delete " + path);
    return false;
}
