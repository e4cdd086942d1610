// assets/ is installed as the game's data: each file in it must be one the game reads, or one
// the install leaves out by name, so that nothing else (a fuzzer's corpus, a scratch file)
// ships to players.
#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text of every scene and asset file and of the game's source: what can name a file.
std::string Readers() {
    std::string all;
    for (const char* dir : {"/assets", "/src"}) {
        for (const auto& e : fs::recursive_directory_iterator(std::string(PENGUIN_SOURCE_DIR) + dir)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".json" && ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            all.append(std::istreambuf_iterator<char>(in), {});
        }
    }
    return all;
}

TEST(AssetsFolder, HoldsOnlyFilesTheGameReads) {
    const std::string readers = Readers();
    std::ifstream installIn(std::string(PENGUIN_SOURCE_DIR) + "/cmake/Install.cmake");
    const std::string install((std::istreambuf_iterator<char>(installIn)), {});
    const fs::path root = fs::path(PENGUIN_SOURCE_DIR) / "assets";
    std::vector<std::string> unread;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        // Some are left out of the install by name (the authors' READMEs, the levels' report);
        // templates are named by their stem ("template": "MenuPenguin"), numbered files by the
        // words before their number ("solutions/world" + n), every other file by its path.
        const std::size_t digit = rel.find_first_of("0123456789");
        const bool numbered = digit != std::string::npos && digit > 0 && std::isalpha(static_cast<unsigned char>(rel[digit - 1])) &&
                              readers.find("\"" + rel.substr(0, digit) + "\"") != std::string::npos;
        const bool left = install.find("PATTERN " + e.path().filename().string() + " EXCLUDE") != std::string::npos;
        const bool read = left || readers.find(rel) != std::string::npos || numbered ||
                          (rel.rfind("templates/", 0) == 0 &&
                           readers.find("\"" + e.path().stem().string() + "\"") != std::string::npos);
        if (!read) unread.push_back(rel);
    }
    EXPECT_TRUE(unread.empty()) << "nothing reads assets/" << (unread.empty() ? "" : unread.front()) << " and "
                                << (unread.empty() ? 0 : unread.size() - 1) << " more";
}

}  // namespace
