#pragma once
// The volume inside a goal: the ball entering it is a goal.

#include "game/Triggers/BTrigger.h"

class Goal;

class GoalTrigger : public BTrigger {
public:
    // The goal this volume belongs to; the goal sets it when it is created.
    ::Goal* Goal = nullptr;
};
