#include "game/States/Entities/Team/GoalKickMainState/PrepareForGoalKick.h"

#include "engine/core/Time.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Goal.h"
#include "game/Entities/Player.h"
#include "game/States/Entities/Team/GoalKickMainState/DefendGoalKick.h"
#include "game/States/Entities/Team/GoalKickMainState/TakeGoalKick.h"
#include "game/States/Entities/Team/SetPieceFallback.h"

using engine::Vec3;

namespace team::goal_kick {

namespace {
// Where the kicking team stands between its defending and attacking home spots, and where
// the other team waits.
constexpr float kKickingTeamRatio = 0.25f;
constexpr float kDefendingTeamRatio = 0.65f;
}  // namespace

void PrepareForGoalKick::Enter() {
    if (Owner()->HasGoalKick) {
        _waitForAttackingTeamToFinishSetup = false;
        PlaceForGoalKick();
        Machine()->ChangeState<TakeGoalKick>();
    } else {
        _waitForAttackingTeamToFinishSetup = true;
        _waitTime = 0.1f;
    }
}

void PrepareForGoalKick::Execute() {
    if (!_waitForAttackingTeamToFinishSetup) return;
    _waitTime -= engine::Time::deltaTime();
    if (_waitTime > 0.0f) return;
    Owner()->PlaceEveryPlayerAtHomePosition(kDefendingTeamRatio, Ball::Instance()->NormalizedPosition());
    Machine()->ChangeState<DefendGoalKick>();
}

void PrepareForGoalKick::PlaceForGoalKick() {
    Team* team = Owner();
    Ball* ball = Ball::Instance();

    // The ball goes on the spot of the half of the goal it went out on; the middle counts
    // as right.
    ball->Trap();
    const float lx = team->Goal()->transform().InverseTransformPoint(team->CachedBallPosition).x;
    if (engine::Transform* spot = lx < 0.0f ? team->_leftSideGoalKickSpot : team->_rightSideGoalKickSpot)
        ball->SetPosition(spot->position());

    team->PlaceEveryPlayerAtHomePosition(kKickingTeamRatio, ball->NormalizedPosition());

    TeamPlayer* keeper = nullptr;
    for (const auto& tp : team->Players)
        if (tp->Player->PlayerType() == PlayerTypes::Goalkeeper) {
            keeper = tp.get();
            break;
        }
    if (!keeper) return;
    // One body radius behind the ball, on the side of the own goal, facing it.
    Player& player = *keeper->Player;
    const Vec3 p = (ball->Position() + team->Opponent()->Goal()->transform().forward() * player.Radius()).Flat();
    keeper->CurrentHomePosition->SetPosition(p);
    player.SetPosition(p);
    FaceFlat(player, ball->Position());
    Machine()->GetState<TakeGoalKick>()->ControllingPlayer = keeper;
}

}  // namespace team::goal_kick
