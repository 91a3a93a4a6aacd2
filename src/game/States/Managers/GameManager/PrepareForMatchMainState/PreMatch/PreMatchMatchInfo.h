#pragma once
// The match information: half length, difficulty and both line-ups, with the ways to the
// match settings, to team management and on to the match.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager::prepare {

class PreMatchMatchInfo : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;
};

}  // namespace game_manager::prepare
