#pragma once
// The 45 bundled levels as test parameters: INSTANTIATE_TEST_SUITE_P(EveryLevel, Suite,
// testing::ValuesIn(EveryLevel()), LevelName) gives one test per level, named World2Level5.
#include <string>
#include <vector>

struct LevelId {
    int world, level;
};

inline std::vector<LevelId> EveryLevel() {
    std::vector<LevelId> ids;
    for (int w = 1; w <= 5; ++w)
        for (int l = 1; l <= 9; ++l) ids.push_back({w, l});
    return ids;
}

template <class Info> std::string LevelName(const Info& info) {
    return "World" + std::to_string(info.param.world) + "Level" + std::to_string(info.param.level);
}
