#pragma once
// Before the match: the match scene loads behind the loading screen, is handed the match,
// waits for both teams, then for the tap that starts it. The backdrop covers the match
// scene until the tap.

#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on {

class InitMainState : public GameOnHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager::game_on
