#pragma once
// The half-time menu: the score line with full names; the second half starts when the
// match says half time is over (after the continue button asked for it).

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

namespace game_manager::game_on::half_time {

class ShowHalfTimeMenuState : public GameOnState {
public:
    // Raising it asks the match to start the second half.
    engine::Event<> OnMessageContinueToSecondHalf;

    const std::string& Message() const { return _message; }
    void SetMessage(std::string message) { _message = std::move(message); }
    std::string _message;

    void Initialize() override;
    void Enter() override;
    void Exit() override;

    void Instance_OnExitHalfTimeState();

private:
    MatchManager* _subscribed = nullptr;
    std::optional<MatchStatisticsWidget> _statistics;
};

}  // namespace game_manager::game_on::half_time
