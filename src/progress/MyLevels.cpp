#include "progress/MyLevels.h"

#include "level/LevelText.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/DamagedFile.h"

using engine::Files;
using engine::Log;

std::string MyLevels::Path() { return Files::PersistentDataPath() + "/MyLevels.txt"; }

std::string MyLevels::Text() const {
    std::string text;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i) text += std::string(1, LevelText::kLevelSep) + LevelText::kRowSep;
        text += levels[i].Text();
    }
    return text;
}

std::optional<MyLevels> MyLevels::Parse(const std::string& text, std::string& fault) {
    MyLevels mine;
    if (text.empty()) return mine;
    std::vector<std::string> pieces = LevelText::CutWorld(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        std::string why;
        std::optional<LevelDraft> level = LevelDraft::FromText(pieces[i], LevelText::FirstRowLine(number), 1, why);
        if (!level) {
            fault = "level " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        mine.levels.push_back(std::move(*level));
    }
    return mine;
}

MyLevels MyLevels::Load(const std::string& path) {
    bool offDisk = false;
    if (std::optional<MyLevels> mine = DamagedFile::Load<MyLevels>(
            path, &MyLevels::Parse, {"The file of your levels", "nothing is saved over it", "the list starts empty"}, offDisk))
        return *mine;
    MyLevels fresh;
    fresh.keepOffDisk_ = offDisk;
    return fresh;
}

bool MyLevels::Save(const std::string& path) const {
    // Another copy of the game holds the folder (its levels are its own to write), or a
    // damaged file that could not be moved aside is still in its place.
    if (keepOffDisk_ || !Files::PersistentDataWritable()) return false;
    const std::string text = Text();
    if (Files::WriteAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()))) return true;
    Log::Error("MyLevels: cannot write " + path + "; the previous file is kept");
    return false;
}
