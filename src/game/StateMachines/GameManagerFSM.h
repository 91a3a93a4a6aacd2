#pragma once
// The application's machine: start-up, the home screen, settings, the trophy panel, the
// exit confirmation, match preparation and the match. It has no periodic tick.

#include "game/StateMachine/MonoFSM.h"

class GameManager;

class GameManagerFSM : public MonoFSM<GameManager> {
public:
    void AddStates() override;
};
