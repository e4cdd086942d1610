#include "app/PlayFolder.h"
#include "level/LevelText.h"
#include "level/SolutionFile.h"
#include "platform/base/Files.h"
#include "platform/scene/Assets.h"
#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::atomic<int> made{0};

std::string WorldFile(const std::string& worldsDir, int world) {
    const std::string name = "world" + std::to_string(world) + ".txt";
    return worldsDir.empty() ? engine::Assets::Resolve("worlds/" + name) : worldsDir + "/" + name;
}
}  // namespace

PlayFolder::PlayFolder(const LevelDraft& level, const std::string& worldsDir, const std::optional<LevelSolution>& solution) {
    root_ = (fs::temp_directory_path() / ("penguin-play-" + std::to_string(getpid()) + "-" + std::to_string(made++))).string();
    std::error_code ec;
    fs::remove_all(root_, ec);
    if (!fs::create_directories(worlds(), ec) || !fs::create_directories(solutions(), ec) || !fs::create_directories(data(), ec)) {
        error_ = "cannot make " + root_;
        return;
    }
    for (int w = 1; w <= 5; ++w) {
        std::optional<std::string> text = engine::Files::ReadText(WorldFile(worldsDir, w));
        if (!text) {
            error_ = "cannot read the world file of world " + std::to_string(w);
            return;
        }
        if (w == level.look()) {
            // Level 1 is the piece before the first '/'; the levels after it stay as they are.
            const size_t cut = text->find(LevelText::kLevelSep);
            *text = level.Text() + (cut == std::string::npos ? std::string() : text->substr(cut));
        }
        const std::string name = "/world" + std::to_string(w) + ".txt";
        std::vector<LevelSolution> stored;
        std::string why;
        SolutionFile::Read(SolutionFile::PathOf(w, ""), stored, why);
        if (w == level.look()) {
            std::erase_if(stored, [](const LevelSolution& s) { return s.level == 1; });
            if (solution) {
                stored.insert(stored.begin(), *solution);
                stored.front().level = 1;
            }
        }
        std::string solutionsText;
        for (const LevelSolution& s : stored) solutionsText += s.Format();
        if (!engine::Files::WriteText(worlds() + name, *text) || !engine::Files::WriteText(solutions() + name, solutionsText)) {
            error_ = "cannot write in " + root_;
            return;
        }
    }
}

PlayFolder::~PlayFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}
