#pragma once
// The match scene is in: the two match-time team records are made from the choices on the
// controller (the computer's team first, as the away side; the player's as the home side),
// with the match-day difficulty's two records, and handed to the match controller.

#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on::init {

class InitializeSceneWithData : public GameOnState {
public:
    void Enter() override;
    void Execute() override;

private:
    bool BuildMatchData();
    // Content that cannot make a match: the player goes back to the home screen.
    bool _failed = false;
};

}  // namespace game_manager::game_on::init
