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
    if (!Files::Exists(path)) return {};
    std::optional<std::string> text = Files::ReadText(path);
    std::string fault = "it cannot be opened for reading";
    if (text)
        if (std::optional<MyLevels> mine = Parse(*text, fault)) return *mine;
    MyLevels fresh;
    // Never in a data folder another copy of the game holds: its file is left as it is.
    const std::optional<std::string> kept = DamagedFile::MoveAsideIfWritable(path);
    if (!kept) {
        Log::Error("The file of your levels " + path + " is damaged (" + fault +
                   ") and cannot be moved aside; it is left as it is and nothing is saved over it");
        fresh.keepOffDisk_ = true;
        return fresh;
    }
    Log::Error("The file of your levels " + path + " is damaged (" + fault + "); kept as " + *kept + ", the list starts empty");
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
