#pragma once
// The pause menu: the score line when the match paused, and resume (the pause key too),
// team management, restart and quit.

#include <string>

#include "engine/core/Event.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on::paused {

class MatchPausedInfoState : public GameOnState {
public:
    // Raising it asks the match to resume.
    engine::Event<> OnResumeMatch;

    const std::string& Message() const { return _message; }
    void SetMessage(std::string message) { _message = std::move(message); }
    std::string _message;

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    void Instance_OnExitMatchPaused();
    void Resume();

private:
    MatchManager* _subscribed = nullptr;
    PauseKey _pauseKey;
};

}  // namespace game_manager::game_on::paused
