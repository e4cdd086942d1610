#include "app/GameTypes.h"
#include "audio/Sc_SoundManager.h"
#include "core/SingletonEventSystem_SC.h"
#include "level/DataReader_SC.h"
#include "level/DataTest_Sc.h"
#include "level/LevelBuilder_SC.h"
#include "progress/ItemPlayer_SC.h"
#include "platform/app/EngineTypes.h"
#include "platform/scene/TypeRegistry.h"

using engine::TypeRegistry;

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();

    // Shared singletons and events
    TypeRegistry::Register<SingletonEventSystem_SC>("SingletonEventSystem_SC");
    // Level data and construction
    TypeRegistry::Register<DataReader_SC>("DataReader_SC");
    TypeRegistry::Register<LevelBuilder_SC>("LevelBuilder_SC");
    TypeRegistry::Register<DataTest_Sc>("DataTest_Sc");
    // Gameplay
    // Progress and saving
    TypeRegistry::Register<ItemPlayer_SC>("ItemPlayer_SC");
    // Menus and level selection
    // Story sequences
    // Audio
    TypeRegistry::Register<Sc_SoundManager>("Sc_SoundManager");
}
