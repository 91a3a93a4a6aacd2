#include "game/States/Entities/Team/CounterKickMainState/CounterKickMainState.h"

#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/States/Entities/Team/CounterKickMainState/AttackCounterKick.h"
#include "game/States/Entities/Team/CounterKickMainState/DefendCounterKick.h"
#include "game/States/Entities/Team/CounterKickMainState/PrepareForCounterKick.h"
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"

namespace team {

void CounterKickMainState::AddStates() {
    TeamHState::AddStates();
    AddState<counter_kick::AttackCounterKick>();
    AddState<counter_kick::DefendCounterKick>();
    AddState<counter_kick::PrepareForCounterKick>();
    SetInitialState<counter_kick::PrepareForCounterKick>();
}

void CounterKickMainState::Enter() {
    _subscriptions.Add<&CounterKickMainState::Instance_OnMessagedToStop>(Owner()->OnMessagedToStop, this);
    TeamHState::Enter();
}

void CounterKickMainState::Exit() {
    TeamHState::Exit();
    GoalKeeperHasBall = false;
    _subscriptions.Clear();
}

void CounterKickMainState::Instance_OnMessagedToStop() {
    // Play stopped with the ball still in our goalkeeper's hands: it lets go of it, so that
    // whatever restarts play next finds a free ball and a goalkeeper that no longer thinks
    // it holds one.
    if (Player* keeper = Owner()->GoalKeeper(); keeper && keeper->HasBall) {
        keeper->HasBall = false;
        Ball* ball = Ball::Instance();
        if (ball->transform().parent()) ball->transform().SetParent(nullptr, true);
        ball->EnablePhysics();
        if (ball->CurrentOwner == keeper) ball->CurrentOwner = nullptr;
    }
    Machine()->ChangeState<WaitMainState>();
}

}  // namespace team
