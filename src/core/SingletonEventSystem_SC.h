#pragma once
// The hub of the game-wide events. It lives and dies with the game scene; the events
// hold their subscribers weakly, so no handler outlives its subscriber either way.
#include "core/HubEvent.h"
#include "core/Singleton.h"

class SingletonEventSystem_SC : public Singleton<SingletonEventSystem_SC> {
public:
    static void Describe(engine::Fields<SingletonEventSystem_SC>& f);

    HubEvent OnPlayerMove;   // the run starts: blocks and icons lock
    HubEvent OnResetLevel;

    void MovePlayer();
    void ResetLevel();
};
