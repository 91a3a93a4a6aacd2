#pragma once
// Asks the match to pause and waits for it to say it has, with the score line. The match
// pauses only while play runs; a request it turns down goes back to the match at once.

#include "engine/core/Event.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on::paused {

class WaitForMatchToPauseState : public GameOnState {
public:
    // Raising it asks the match to pause.
    engine::Event<> OnPauseMatch;

    void Enter() override;
    void Execute() override;
    void Exit() override;

    void Instance_OnEnterMatchPausedState(std::string scoreLine);

private:
    MatchManager* _subscribed = nullptr;
};

}  // namespace game_manager::game_on::paused
