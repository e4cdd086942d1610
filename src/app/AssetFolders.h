#pragma once
// Where the game's data lives, found at run time so that a build tree, an installed package
// or a package unpacked anywhere all run. A data folder holds assets/ (authored) and
// gen-assets/ (made by the build's tools). Looked for in this order:
//   --assets DIR, then $PENGUIN_ASSETS, then the program's own folder (the build tree),
//   then <program folder>/../share/games/penguin-path (an installed package).
#include <optional>
#include <string>
#include <vector>

class AssetFolders {
public:
    static constexpr const char* kEnvironment = "PENGUIN_ASSETS";

    // The data folder, or nullopt with `error` naming the places looked at.
    static std::optional<std::string> Find(const std::string& given, std::string& error);
    // The search roots of a data folder: generated assets first, then the authored ones.
    static std::vector<std::string> RootsOf(const std::string& dataFolder);
    // The compiled catalogues of a data folder: <data>/locale in a build tree (and the
    // browser's data), /usr/share/locale beside an installed package's
    // /usr/share/games/penguin-path.
    static std::string LocaleOf(const std::string& dataFolder);
};
