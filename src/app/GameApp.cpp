#include "app/GameApp.h"
#include "app/AssetFolders.h"
#include "progress/PlayerLanguage.h"
#include "app/GameTypes.h"
#include "app/VerdictWorker.h"
#include "level/DataReader_SC.h"
#include "platform/base/Files.h"
#include "platform/base/Platform.h"
#include "platform/base/StartupTrace.h"
#include "progress/PlayerSettings.h"
#include "platform/base/Time.h"
#include "platform/scene/Assets.h"

namespace {
// The names the system's folders know the game by.
constexpr const char* kOrganisation = "SmallStudio";
constexpr const char* kApplication = "PenguinPath";
}  // namespace

std::string GameApp::PlayerDataFolder(const CommandLine& cl) {
    if (!cl.engine.dataDir.empty()) return cl.engine.dataDir;
    engine::Files::SetApplicationName(kOrganisation, kApplication);
    return engine::Files::PersistentDataPath();
}

GameApp::GameApp(const CommandLine& cl) : cl_(cl) {
    RegisterGameTypes();  // a new run carries nothing over: its engine's context is new
    cl_.engine.title = "Penguin Path";
    // As the installed program is named, and its desktop file's StartupWMClass says.
    cl_.engine.windowClass = "penguin-path";
    cl_.engine.windowIcon = "sprites/app/penguin-path.png";
    cl_.engine.organisation = kOrganisation;
    cl_.engine.application = kApplication;
    engine_ = std::make_unique<engine::Engine>(cl_.engine);
    // The editor's verdicts: a search on a thread of its own, made when the editor first asks,
    // with this run's world files and assets. The browser build has no threads (and a search
    // in the frames would stall them): its editor shows no verdict yet.
    if (!engine::Platform::kBrowser)
        VerdictSource::Register(engine_->context(), [base = cl_] { return std::make_unique<VerdictWorker>(base); });
    // The kept choice lies in the data folder: read once it is set.
    engine_->onDataFolderReady = [this](engine::Engine&) {
        std::string error;
        const std::string data = AssetFolders::Find(cl_.assetsDir, error).value_or(".");
        PlayerLanguage::Start(AssetFolders::LocaleOf(data), cl_.language,
                              cl_.systemLanguages.empty() ? PlayerLanguage::SystemNames() : cl_.systemLanguages);
    };
    if (cl_.world) {
        int w = *cl_.world, l = *cl_.level;
        // At the end of the menu's first frame: select the level and load the game scene,
        // so that its objects exist from frame 2 on.
        engine_->onFrameEnd = [w, l](engine::Engine& e) {
            if (engine::Time::frameCount() != 1 || e.scenes().activeSceneIndex() != 0) return;
            if (DataReader_SC* reader = DataReader_SC::Instance()) {
                reader->SetSelectedWorld(w);
                reader->SetSelectedLevel(l);
            }
            e.scenes().LoadNow(1);
        };
    }
}

bool GameApp::Start() {
    engine::StartupTrace::Step("game types and engine made");
    // A level author's world files stand in for the bundled ones.
    engine::Assets::SetOverride("worlds/", cl_.worldsDir);
    // The player's settings (the scan, motion, pace) hold from the first frame on: the data
    // folder is set as the engine will set it, before the first scene loads.
    engine::Files::SetApplicationName(cl_.engine.organisation, cl_.engine.application);
    if (!cl_.engine.dataDir.empty()) engine::Files::SetPersistentDataPath(cl_.engine.dataDir);
    PlayerSettings::LoadAndApply();
    // And their solutions: the label's par and the hint read them.
    engine::Assets::SetOverride("solutions/", cl_.solutions);
    return engine_->Start(0);
}
int GameApp::Run() { return engine_->Run(); }
