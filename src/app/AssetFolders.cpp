#include "app/AssetFolders.h"
#include "platform/base/Files.h"
#include <cstdlib>
#include <filesystem>

namespace {
// The scene list marks a data folder.
bool HoldsData(const std::string& dir) { return engine::Files::Exists(dir + "/assets/build.json"); }
}

std::optional<std::string> AssetFolders::Find(const std::string& given, std::string& error) {
    if (!given.empty()) {
        // A folder given by hand ends the search either way, so a mistyped one is reported and not
        // replaced by another.
        if (HoldsData(given)) return given;
        error = "--assets " + given + ": no assets/build.json there";
        return std::nullopt;
    }
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(kEnvironment); env && *env) {
        if (HoldsData(env)) return std::string(env);
        error = std::string(kEnvironment) + "=" + env + ": no assets/build.json there";
        return std::nullopt;
    }
    const std::string exe = engine::Files::ExecutableFolder();
    if (exe.empty()) {
        error = "cannot tell the program's folder; give the data folder with --assets DIR";
        return std::nullopt;
    }
    const std::string installed = exe + "/../share/games/penguin-path";
    for (const std::string& dir : {exe, installed})
        if (HoldsData(dir)) return dir;
    error = "no game data beside the program (" + exe + ") nor in " + installed + "; give it with --assets DIR";
    return std::nullopt;
}

std::vector<std::string> AssetFolders::RootsOf(const std::string& dataFolder) {
    // For the root folder this gives "/assets" and not "//assets".
    const std::string base = dataFolder == "/" ? "" : dataFolder;
    return {base + "/gen-assets", base + "/assets"};
}

std::string AssetFolders::LocaleOf(const std::string& dataFolder) {
    const std::string base = dataFolder == "/" ? "" : dataFolder;
    std::error_code ec;
    if (std::filesystem::is_directory(base + "/locale", ec)) return base + "/locale";
    return base + "/../../locale";
}
