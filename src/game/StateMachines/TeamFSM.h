#pragma once
// The team's machine. Its states are registered in TeamFSM.cpp.

#include "game/StateMachine/MonoFSM.h"

class Team;

class TeamFSM : public MonoFSM<Team> {
public:
    void AddStates() override;
};
