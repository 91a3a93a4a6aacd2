#pragma once
// The pre-match screens: match information, match settings and team management. Entering
// them makes a fresh match-day copy of the settings and takes the two chosen teams (the
// authored records themselves, so team changes last for the run).

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager::prepare {

class PreMatch : public GameManagerHState {
public:
    void AddStates() override;
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager::prepare
