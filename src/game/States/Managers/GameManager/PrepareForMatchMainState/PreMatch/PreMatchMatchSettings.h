#pragma once
// The settings of this match only: difficulty, half length and radar, in the match-day
// copy; the saved settings are not touched.

#include "game/States/Managers/GameManager/GameManagerState.h"

namespace game_manager::prepare {

class PreMatchMatchSettings : public GameManagerState {
public:
    void Initialize() override;
    void Enter() override;
    void Exit() override;

private:
    void AttachDifficulty(engine::Toggle* toggle, MatchDifficultyEnum level);
    void AttachHalfLength(engine::Toggle* toggle, float minutes);
};

}  // namespace game_manager::prepare
