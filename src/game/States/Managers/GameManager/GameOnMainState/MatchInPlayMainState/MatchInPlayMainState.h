#pragma once
// The match display: the broadcast banner, the match play menu while a half is played
// (pause button, score line, clock, radar), the normal-time-over and match-over screens,
// and the sounds of play. It follows the match controller's events; the pause button (or
// the pause key) goes to the pause menu, the end of a half to half time.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnState.h"

class Ball;
class Shot;

namespace game_manager::game_on {

class MatchInPlayMainState : public GameOnState {
public:
    // Raising it asks the match to play extra time.
    engine::Event<> OnContinueToNormalTimeEvent;

    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // --- the match's events ---
    void Instance_OnBallLaunched(float, float, engine::Vec3, engine::Vec3);
    void Instance_OnBallShot(const Shot&);
    void Instance_OnStartBroadcastMessage(std::string text);
    void Instance_OnFinishBroadcastMessage();
    void Instance_OnEnterExhaustHalfState();
    void Instance_OnExitExhaustHalfState();
    void Instance_OnTick(int half, int minutes, int seconds);
    void Instance_OnGoalScored(std::string text);
    void Instance_OnEnterHalfTimeState(std::string text);
    void Instance_OnEnterNormalTimeIsOverState(std::string text);
    void Instance_OnExitNormalTimeIsOverState();
    void Instance_OnEnterMatchOverState(std::string text);
    void Instance_OnExitMatchOverState();
    void Instance_OnBroadcastTakeKickOff();

    // The pause button's action (the pause key does the same while the button shows).
    void PauseMatch();
    // The figures on the match-over screen once it has come up.
    const MatchStatisticsWidget* MatchOverFigures() const { return _statistics ? &*_statistics : nullptr; }

private:
    void Subscribe(MatchManager& match);
    void Kick();
    void Whistle();
    // Play runs and the player could pause it now.
    bool PauseButtonShows() const;
    std::string FullNameScoreLine() const;
    void CountInTheRecord();

    std::optional<MatchStatisticsWidget> _statistics;
    PauseKey _pauseKey;
    // The clock as last shown in this match: coming back from the pause menu or half time
    // shows it again rather than "00:00" until the next tick.
    std::string _lastTime;
    int _lastTimeEntry = 0;
    // One whistle per kick-off (an unanswered call is repeated, the whistle is not), and
    // one sound per kick (a shot also launches the ball).
    bool _whistledThisKickOff = false;
    std::int64_t _lastKickFrame = -1;
    // The game-on entry whose match went into the player's record.
    int _countedEntry = 0;
};

}  // namespace game_manager::game_on
