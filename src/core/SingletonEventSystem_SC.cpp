/*
 * Each operation does no more than raise its event, so the effect lies with the subscribers, such
 * as CubeMovement_SC, which locks its block on OnPlayerMove.
 */
#include "core/SingletonEventSystem_SC.h"

void SingletonEventSystem_SC::Describe(engine::Fields<SingletonEventSystem_SC>& f) {
    Singleton::Describe(f);
    f.operation("MovePlayer", &SingletonEventSystem_SC::MovePlayer)
     .operation("ResetLevel", &SingletonEventSystem_SC::ResetLevel);
}

void SingletonEventSystem_SC::MovePlayer() { OnPlayerMove.raise(); }
void SingletonEventSystem_SC::ResetLevel() { OnResetLevel.raise(); }
