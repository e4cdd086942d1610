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

namespace {
void writeWorlds(const std::string& dir, const std::map<int, std::string>& worlds) {
    for (int w = 1; w <= 5; ++w) {
        auto it = worlds.find(w);
        std::string text;
        if (it != worlds.end()) text = it->second;
        else {
            std::ifstream in(std::string(PENGUIN_SOURCE_DIR) + "/assets/worlds/world" + std::to_string(w) + ".txt", std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (it != worlds.end() && it->second == "<missing>") continue;
        TempFolder::Write(dir, "world" + std::to_string(w) + ".txt", text);
    }
}
}  // namespace

std::string TestWorld::WriteWorlds(const std::map<int, std::string>& worlds) {
    std::string dir = TempDir("worlds");
    writeWorlds(dir, worlds);
    return dir;
}

TestWorld::TestWorld(Options opts) : TestContext("world") {
    setenv("ALSOFT_CONF", "/dev/null", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (!getenv("XDG_RUNTIME_DIR")) {
        static std::string xdg = TempDir("xdg");  // one per test process
        setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    }
    engine::Assets::SetRoots(opts.assetRoot.empty() ? std::vector<std::string>{PENGUIN_GEN_DIR, PENGUIN_ASSETS_DIR}
                                                    : std::vector<std::string>{opts.assetRoot, PENGUIN_GEN_DIR, PENGUIN_ASSETS_DIR});
    if (opts.keepConsole) engine::Log::SetConsoleQuiet(false);
    dataDir_ = opts.dataDir.empty() ? folder / "data" : opts.dataDir;
    // English unless a test asks for another language: the machine's own locale is no input.
    std::vector<std::string> args = {"--headless", "--data-dir", dataDir_, "--system-lang", "en"};
    if (!opts.worlds.empty()) {
        args.push_back("--worlds");
        writeWorlds(folder / "worlds", opts.worlds);
        args.push_back(folder / "worlds");
    }
    if (opts.world) {
        args.insert(args.end(), {"--world", std::to_string(*opts.world), "--level", std::to_string(opts.level.value_or(1))});
    }
    args.insert(args.end(), opts.extraArgs.begin(), opts.extraArgs.end());
    std::string error;
    auto cl = CommandLine::Parse(args, error);
    if (!cl) {
        log.errors.push_back("bad test options: " + error);
        return;
    }
    app_ = std::make_unique<GameApp>(*cl);
    started_ = app_->Start();
}

TestWorld::~TestWorld() { app_.reset(); }

std::string TestWorld::WriteFiles(const std::map<std::string, std::string>& files) {
    std::string dir = TempDir("files");
    for (auto& [rel, text] : files) TempFolder::Write(dir, rel, text);
    return dir;
}

engine::Object* TestWorld::find(const std::string& name) const {
    // Dead objects can still be in the scene's list, hence the alive() test; of several with one
    // name, the first listed wins.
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
