#include "autoplay/SettledState.h"
#include <algorithm>
#include <cmath>

std::string SettledState::Key(const std::vector<LevelDriver::Landing>& blocks) {
    std::vector<std::string> parts;
    for (const LevelDriver::Landing& b : blocks) {
        if (b.returned) continue;
        auto step = [](float v) { return std::to_string(std::lround(v / kTolerance)); };
        parts.push_back(b.released.kind + "@" + step(b.settledAt.x) + "," + step(b.settledAt.y));
    }
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const std::string& p : parts) key += p + ";";
    return key;
}
