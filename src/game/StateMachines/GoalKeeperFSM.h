#pragma once
// The goalkeeper's machine. Its states are registered in GoalKeeperFSM.cpp.

#include "game/StateMachine/MonoFSM.h"

class Player;

class GoalKeeperFSM : public MonoFSM<Player> {
public:
    void AddStates() override;
};
