#pragma once
// The outfield footballer's machine. Its states are registered in InFieldPlayerFSM.cpp.

#include "game/StateMachine/MonoFSM.h"

class Player;

class InFieldPlayerFSM : public MonoFSM<Player> {
public:
    void AddStates() override;
};
