#pragma once
// The computer's chaser: it runs at the point the ball (or its holder) will have reached in
// half of the chaser's own jogging time, and sprints unless it is already goal-side. An
// opponent who has stood on the ball for a couple of seconds is run at by way of the ball at
// its feet, and tackled.

#include "game/States/Entities/InFieldPlayer/InFieldPlayerState.h"

namespace infield::chase_ball {

class AutomaticChase : public InFieldPlayerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool _isBewteenBallAndTeamGoal = false;
    bool _shouldSprint = false;
    float _distance = 0.0f;
    float _targetSpeed = 0.0f;
    float _timeToTarget = 0.0f;
    float _timeOfTargetToPoint = 0.0f;
    engine::Vec3 _targetPosition;
    engine::Vec3 _targetVelocity;
    engine::Vec3 _targetFuturePosition;
    engine::Vec3 SteeringTarget;

    // How long an opponent may stand on the ball before the chaser goes for the ball
    // rather than for where the holder's last run would take it.
    static constexpr float kStillHolderPressDelay = 2.0f;
    // Moving less than this counts as standing.
    static constexpr float kStillHolderTolerance = 0.1f;
    const Player* _stillHolder = nullptr;
    engine::Vec3 _stillHolderPosition;
    float _stillHolderTime = 0.0f;

private:
    void WatchForAStillHolder(const Player* holder);
    bool IsPressingAStillHolder(const Player* holder) const;
};

}  // namespace infield::chase_ball
