#pragma once
// Between the home screen and the match: the two teams, their kits, then the pre-match
// screens. Always starts at team selection; the choices stay on the controller.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager {

class PrepareForMatchMainState : public GameManagerHState {
public:
    void AddStates() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager
