#include "support/TestWorld.h"
#include "platform/scene/Assets.h"
#include "support/TempFolder.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

// Kept until the test program ends, then removed.
std::string TestWorld::TempDir(const std::string& tag) {
    static std::vector<std::unique_ptr<TempFolder>> folders;
    return folders.emplace_back(std::make_unique<TempFolder>(tag))->path();
}

std::string TestWorld::WriteWorlds(const std::map<int, std::string>& worlds) {
    std::string dir = TempDir("worlds");
    for (int w = 1; w <= 5; ++w) {
        auto it = worlds.find(w);
        std::string text;
        if (it != worlds.end()) text = it->second;
        else {
            std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/worlds/world" + std::to_string(w) + ".txt", std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (it != worlds.end() && it->second == "<missing>") continue;
        std::ofstream(dir + "/world" + std::to_string(w) + ".txt", std::ios::binary) << text;
    }
    return dir;
}

TestWorld::TestWorld(Options opts) : lines_(std::make_shared<std::vector<LogLine>>()) {
    setenv("ALSOFT_CONF", "/dev/null", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
        static std::string xdg = TempDir("xdg");  // one per test process
        setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    }
    engine::Assets::Clear();
    engine::Assets::SetRoots(opts.assetRoot.empty() ? std::vector<std::string>{PENGUIN_GEN_DIR, PENGUIN_ASSETS_DIR}
                                                    : std::vector<std::string>{opts.assetRoot, PENGUIN_GEN_DIR, PENGUIN_ASSETS_DIR});
    engine::SceneManager::ForgetFiles();
    auto lines = lines_;
    engine::Log::SetSink([lines](engine::LogLevel l, const std::string& t) { lines->push_back({l, t}); });
    engine::Log::SetConsoleQuiet(!opts.keepConsole);

    if (opts.dataDir.empty()) tempDirs_.push_back(dataDir_ = TempDir("data"));
    else dataDir_ = opts.dataDir;
    // English unless a test asks for another language: the machine's own locale is no input.
    std::vector<std::string> args = {"--headless", "--data-dir", dataDir_, "--system-lang", "en"};
    if (!opts.worlds.empty()) {
        args.push_back("--worlds");
        tempDirs_.push_back(WriteWorlds(opts.worlds));
        args.push_back(tempDirs_.back());
    }
    if (opts.world) {
        args.insert(args.end(), {"--world", std::to_string(*opts.world), "--level", std::to_string(opts.level.value_or(1))});
    }
    args.insert(args.end(), opts.extraArgs.begin(), opts.extraArgs.end());
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        lines_->push_back({engine::LogLevel::Error, "bad test options: " + error});
        return;
    }
    app_ = std::make_unique<GameApp>(*cl);
    started_ = app_->Start();
}

TestWorld::~TestWorld() {
    app_.reset();
    engine::Log::SetSink(nullptr);
    engine::Log::SetConsoleQuiet(false);
    engine::Assets::SetOverride("worlds/", "");
    engine::Assets::SetRoots({PENGUIN_GEN_DIR, PENGUIN_ASSETS_DIR});
    std::error_code ec;
    for (auto& d : tempDirs_) fs::remove_all(d, ec);
}

std::string TestWorld::WriteFiles(const std::map<std::string, std::string>& files) {
    std::string dir = TempDir("files");
    for (auto& [rel, text] : files) TempFolder::Write(dir, rel, text);
    return dir;
}

void TestWorld::stepFrames(int n) {
    for (int i = 0; i < n && started_; ++i) engine().RunFrame();
}

void TestWorld::stepSeconds(double s) {
    int frames = static_cast<int>(s / engine().settings().frameTime + 0.5);
    stepFrames(frames);
}

bool TestWorld::stepUntil(const std::function<bool()>& pred, double maxSeconds) {
    int frames = static_cast<int>(maxSeconds / engine().settings().frameTime + 0.5);
    for (int i = 0; i < frames && started_; ++i) {
        if (pred()) return true;
        engine().RunFrame();
    }
    return pred();
}

int TestWorld::count(const std::string& text, std::optional<engine::LogLevel> level) const {
    int n = 0;
    for (auto& l : *lines_)
        if (l.text == text && (!level || *level == l.level)) ++n;
    return n;
}

std::vector<std::string> TestWorld::errors() const {
    std::vector<std::string> out;
    for (auto& l : *lines_)
        if (l.level == engine::LogLevel::Error) out.push_back(l.text);
    return out;
}

engine::Object* TestWorld::find(const std::string& name) const {
    for (auto& o : engine::SceneManager::current().objects())
        if (o->alive() && o->name() == name) return o.get();
    return nullptr;
}

std::vector<engine::Object*> TestWorld::findAll(const std::string& name) const {
    std::vector<engine::Object*> out;
    for (auto& o : engine::SceneManager::current().objects())
        if (o->alive() && o->name() == name) out.push_back(o.get());
    return out;
}
