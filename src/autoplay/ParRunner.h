#pragma once
// penguin --par: levels searched side by side, each on a thread of its own in an engine of
// its own (at most `jobs` at once), so a search of many levels takes the time of its longest
// levels rather than of all. Each level's search starts from a fresh game, so its find does
// not depend on the levels searched beside or before it; the finds are printed in level
// order, each as soon as it and every level before it are done. With one job (or one level)
// the search runs on the calling thread, where it may copy the process to reuse a prefix.
#include <functional>
#include <ostream>
#include <vector>

class ParRunner {
public:
    struct Level {
        int world = 0, level = 0;
    };
    // Searches one level in an engine it makes on the calling thread, printing its find to
    // `out`; returns its exit code.
    using SearchOne = std::function<int(Level, std::ostream& out)>;
    // 0 when every search succeeded, else the first failing level's code.
    static int Run(const std::vector<Level>& levels, int jobs, const SearchOne& search, std::ostream& out);
};
