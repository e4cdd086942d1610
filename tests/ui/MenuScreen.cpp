#include "MenuScreen.h"

#include "platform/app/EngineServices.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneManager.h"
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

namespace menu {

namespace {
struct ScratchFolders {
    std::vector<std::string> dirs;
    ~ScratchFolders() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        for (auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
};
}  // namespace

std::string ScratchFiles(const std::map<std::string, std::string>& files) {
    static ScratchFolders folders;
    folders.dirs.push_back(TestWorld::WriteFiles(files));
    return folders.dirs.back();
}

engine::Object* At(const std::string& path) {
    for (auto& o : engine::SceneManager::current().objects())
        if (o->alive() && o->path() == path) return o.get();
    return nullptr;
}

bool Shown(const std::string& path) {
    engine::Object* o = At(path);
    return o && o->activeInHierarchy();
}

void StepTo(TestWorld& w, double time) {
    while (w.running() && engine::Time::time() + 1e-6 < time) w.frames(1);
    if (engine::Time::time() + 1e-6 < time) ADD_FAILURE() << "the game stopped at " << engine::Time::time() << " s, before " << time << " s";
}

engine::Color Shot::at(Vec2 screen) const {
    int x = std::clamp(static_cast<int>(screen.x), 0, width - 1);
    // Rows run from the top, screen y from the bottom: at height 720, y = 0 reads row 719.
    int y = std::clamp(height - 1 - static_cast<int>(screen.y), 0, height - 1);
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

double Shot::brightness() const {
    double sum = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / (3 * 255.0);
    return rgba.empty() ? 0 : sum / (rgba.size() / 4);
}

Shot TakeShot(TestWorld& w, const std::string& name) {
    Shot shot;
    const std::string path = w.dataDir() + "/" + name + ".png";  // goes with the world
    if (!w.engine().services().screenshot(path)) return shot;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &shot.width, &shot.height, &n, 4);
    if (!data) {
        shot.width = shot.height = 0;
        return shot;
    }
    shot.rgba.assign(data, data + static_cast<size_t>(shot.width) * shot.height * 4);
    stbi_image_free(data);
    return shot;
}

float Distance(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

double Luminance(engine::Color c) {
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace menu
