#pragma once
// Choosing the computer's team and the player's team, each with its previous and next
// buttons; the preview characters wear the chosen teams.

#include "game/States/Managers/GameManager/GameManagerState.h"

class PrepareForMatchMainMenu;

namespace game_manager::prepare {

class SelectTeams : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void Step(bool cpuSlot, int step);
};

}  // namespace game_manager::prepare
