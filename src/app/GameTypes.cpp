#include "app/GameTypes.h"
#include "app/CodeCard_SC.h"
#include "app/KeepCard_SC.h"
#include "app/ShareCard_SC.h"
#include "level/SharingCards.h"
#include "audio/Sc_SoundManager.h"
#include "core/SingletonEventSystem_SC.h"
#include "gameplay/BoardFocus_SC.h"
#include "maker/LevelEditor_SC.h"
#include "maker/MyLevelsScreen_SC.h"
#include "gameplay/GameManager_SC.h"
#include "gameplay/Player_SC.h"
#include "gameplay/ItemObject_SC.h"
#include "gameplay/LevelAdvancer_CS.h"
#include "level/DataReader_SC.h"
#include "level/DataTest_Sc.h"
#include "level/LevelBuilder_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "level/PlayerItemImage_CS.h"
#include "gameplay/AttemptControl_SC.h"
#include "gameplay/CubeMovement_SC.h"
#include "gameplay/LevelCompleteBanner_SC.h"
#include "gameplay/DropPreview_SC.h"
#include "progress/ItemPlayer_SC.h"
#include "story/AnimationPlayer.h"
#include "ui/BackKey_SC.h"
#include "ui/BackToHome_CS.h"
#include "ui/ChangeSprite_SC.h"
#include "ui/LevelSet_Script.h"
#include "ui/LevelButtonLook_SC.h"
#include "ui/LevelLabel_SC.h"
#include "ui/SavingNotice_SC.h"
#include "ui/NextWorld_SC.h"
#include "ui/WorldAnchor_SC.h"
#include "gameplay/FirstLevelGuide_SC.h"
#include "gameplay/HintButton_SC.h"
#include "ui/LoadingCircle.h"
#include "ui/LoadingCircle_SC.h"
#include "ui/MuteButton_SC.h"
#include "ui/LanguageButton_SC.h"
#include "ui/WorldTitle_SC.h"
#include "ui/MuteChangeImage_SC.h"
#include "ui/SetLevelUi_SC.h"
#include "ui/HelpCard_SC.h"
#include "ui/SettingsCard_SC.h"
#include "ui/SideColumn_SC.h"
#include "ui/UiMenu_SC.h"
#include "story/Animation_SC.h"
#include "story/AutoSize_SC.h"
#include "story/AutoSizePanelAnimatio_SC.h"
#include "story/AutoSwapMaterial.h"
#include "story/DeleteThis.h"
#include "story/SwapImageBackroundGame_SC.h"
#include "platform/app/EngineTypes.h"
#include "platform/scene/TypeRegistry.h"

#include <mutex>

using engine::TypeRegistry;

namespace {
void registerAll() {
    engine::RegisterEngineTypes();

    // Shared singletons and events
    TypeRegistry::Register<SingletonEventSystem_SC>("SingletonEventSystem_SC");
    // Level data and construction
    TypeRegistry::Register<DataReader_SC>("DataReader_SC");
    TypeRegistry::Register<MyLevelsScreen_SC>("MyLevelsScreen_SC");
    TypeRegistry::Register<LevelEditor_SC>("LevelEditor_SC");
    TypeRegistry::Register<LevelBuilder_SC>("LevelBuilder_SC");
    TypeRegistry::Register<DataTest_Sc>("DataTest_Sc");
    TypeRegistry::Register<PlayerBlocksBuilder>("PlayerBlocksBuilder");
    TypeRegistry::Register<PlayerItemImage_CS>("PlayerItemImage_CS");
    // Gameplay
    TypeRegistry::Register<CubeMovement_SC>("CubeMovement_SC");
    TypeRegistry::Register<DropPreview_SC>("DropPreview_SC");
    TypeRegistry::Register<AttemptControl_SC>("AttemptControl_SC");
    TypeRegistry::Register<LevelCompleteBanner_SC>("LevelCompleteBanner_SC");
    TypeRegistry::Register<SideColumn_SC>("SideColumn_SC");
    TypeRegistry::Register<SettingsCard_SC>("SettingsCard_SC");
    TypeRegistry::Register<HelpCard_SC>("HelpCard_SC");
    TypeRegistry::Register<GameManager_SC>("GameManager_SC");
    TypeRegistry::Register<BoardFocus_SC>("BoardFocus_SC");
    TypeRegistry::Register<Player_SC>("Player_SC");
    TypeRegistry::Register<ItemObject_SC>("ItemObject_SC");
    TypeRegistry::Register<LevelAdvancer_CS>("LevelAdvancer_CS");
    // Progress and saving
    TypeRegistry::Register<ItemPlayer_SC>("ItemPlayer_SC");
    // Menus and level selection
    TypeRegistry::Register<UiMenu_SC>("UiMenu_SC");
    TypeRegistry::Register<SetLevelUi_SC>("SetLevelUi_SC");
    TypeRegistry::Register<LevelButtonLook_SC>("LevelButtonLook_SC");
    TypeRegistry::Register<LevelLabel_SC>("LevelLabel_SC");
    TypeRegistry::Register<SavingNotice_SC>("SavingNotice_SC");
    TypeRegistry::Register<NextWorld_SC>("NextWorld_SC");
    TypeRegistry::Register<WorldAnchor_SC>("WorldAnchor_SC");
    TypeRegistry::Register<FirstLevelGuide_SC>("FirstLevelGuide_SC");
    TypeRegistry::Register<HintButton_SC>("HintButton_SC");
    TypeRegistry::Register<LevelSet_Script>("LevelSet_Script");
    TypeRegistry::Register<BackToHome_CS>("BackToHome_CS");
    TypeRegistry::Register<ChangeSprite_SC>("ChangeSprite_SC");
    TypeRegistry::Register<MuteChangeImage_SC>("MuteChangeImage_SC");
    TypeRegistry::Register<MuteButton_SC>("MuteButton_SC");
    TypeRegistry::Register<LanguageButton_SC>("LanguageButton_SC");
    TypeRegistry::Register<WorldTitle_SC>("WorldTitle_SC");
    TypeRegistry::Register<LoadingCircle>("LoadingCircle");
    TypeRegistry::Register<LoadingCircle_SC>("LoadingCircle_SC");
    TypeRegistry::Register<BackKey_SC>("BackKey_SC");
    // Story sequences
    TypeRegistry::Register<AnimationPlayer>("AnimationPlayer");
    TypeRegistry::Register<Animation_SC>("Animation_SC");
    TypeRegistry::Register<AutoSize_SC>("AutoSize_SC");
    TypeRegistry::Register<AutoSizePanelAnimatio_SC>("AutoSizePanelAnimatio_SC");
    TypeRegistry::Register<SwapImageBackroundGame_SC>("SwapImageBackroundGame_SC");
    TypeRegistry::Register<AutoSwapMaterial>("AutoSwapMaterial");
    TypeRegistry::Register<DeleteThis>("DeleteThis");
    // Audio
    TypeRegistry::Register<Sc_SoundManager>("Sc_SoundManager");
    // Sharing levels: the cards, and the calls that open them from the screens below app
    TypeRegistry::Register<ShareCard_SC>("ShareCard_SC");
    TypeRegistry::Register<CodeCard_SC>("CodeCard_SC");
    TypeRegistry::Register<KeepCard_SC>("KeepCard_SC");
    SharingCards::Set({.share = [](const LevelDraft& level) { ShareCard_SC::Open(level); },
                       .addCode = [](std::function<void(const LevelDraft&)> added) { CodeCard_SC::Open(std::move(added)); }});
}
}  // namespace

// Once per process, whichever thread starts a game first: the registry is read-only after.
void RegisterGameTypes() {
    static std::once_flag once;
    std::call_once(once, registerAll);
}
