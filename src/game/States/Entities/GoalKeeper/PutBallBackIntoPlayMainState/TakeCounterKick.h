#pragma once
// Choosing the receiver of the counter kick, turning to face him and releasing the ball
// with the throw or kick that fits the pass. The search runs every frame until it finds a
// pass (the first moments only passes safe from the opponents count); a search that finds
// nobody for a few seconds settles for a clearance up-field.

#include <optional>

#include "game/Entities/Pass.h"
#include "game/States/Entities/GoalKeeper/GoalKeeperState.h"

namespace goalkeeper::put_ball_back_into_play {

class TakeCounterKick : public GoalKeeperState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Picks the clip and the hand that carries the ball for the chosen pass.
    void DecideWhichAnimationToPlay();

    const std::optional<::Pass>& Pass() const { return _pass; }

    bool _isValidPlayerFound = false;
    // Counts down from a random share of half a second; while above 0 the search asks for
    // a safe pass.
    float _waitTime = 0.0f;
    bool _isMakePassTriggered = false;
    bool _isRotatingToFaceTarget = false;
    std::optional<::Pass> _pass;
    engine::Transform* _handTarget = nullptr;
    // A throw has been chosen (its clip asked for) at least once.
    bool _isThrowChosen = false;
    // Seconds spent searching without success, turning towards the target, and since the
    // throw was first chosen.
    float _searchTime = 0.0f;
    float _turnTime = 0.0f;
    float _throwTime = 0.0f;

private:
    void Instance_OnInstructedToInteractWithBall();
    void ChooseThrow();
};

}  // namespace goalkeeper::put_ball_back_into_play
