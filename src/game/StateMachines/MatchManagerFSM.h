#pragma once
// The match's machine: waits for the application, initialises the teams, runs the match
// period by period and stoppage by stoppage, and ends in the match-over state. It has no
// periodic tick; everything happens on entry, per frame and in event handlers.

#include "game/StateMachine/MonoFSM.h"

class MatchManager;

class MatchManagerFSM : public MonoFSM<MatchManager> {
public:
    void AddStates() override;

    // The application may start the match as soon as the scene is loaded, before any frame
    // has run; so the machine is ready, and listening for that call, from the moment it
    // wakes rather than only before its first frame.
    void Awake() override;
    void Start() override;
};
