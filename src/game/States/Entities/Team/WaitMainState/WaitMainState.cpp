/*
 * Holds the team through a stoppage and turns the next restart message into a change of main
 * state. Enter clears the corner and goal-kick flags, subscribes to the four restart messages and
 * sends the first wait instruction, which Execute then repeats as needed. For a corner, goal kick
 * or throw-in, the handler first records from the ball's last touch whether the restart is this
 * team's, and only then changes state, so the state entered finds the flag already set. A kick-off
 * records nothing here.
 */
#include "game/States/Entities/Team/WaitMainState/WaitMainState.h"

#include "game/Entities/Ball.h"
#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/GoalKeeper/WaitMainState/WaitMainState.h"
#include "game/States/Entities/InFieldPlayer/WaitMainState/WaitMainState.h"
#include "game/States/Entities/Team/CornerKickMainState/CornerKickMainState.h"
#include "game/States/Entities/Team/GoalKickMainState/GoalKickMainState.h"
#include "game/States/Entities/Team/KickOffMainState/KickOffMainState.h"
#include "game/States/Entities/Team/ThrowInMainState/ThrowInMainState.h"
#include "game/Utilities/ActionUtility.h"

namespace team {

void WaitMainState::Enter() {
    Team* team = Owner();
    team->HasCornerKick = false;
    team->HasGoalKick = false;
    _subscriptions.Add<&WaitMainState::Instance_OnMessagedToTakeCornerKick>(team->OnMessagedToTakeCornerKick, this);
    _subscriptions.Add<&WaitMainState::Instance_OnMessagedToTakeGoalKick>(team->OnMessagedToTakeGoalKick, this);
    _subscriptions.Add<&WaitMainState::Instance_OnMessagedToTakeKickOff>(team->OnMessagedToTakeKickOff, this);
    _subscriptions.Add<&WaitMainState::Instance_OnMessagedToTakeThrowIn>(team->OnMessagedToTakeThrowIn, this);
    ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);
}

void WaitMainState::Execute() {
    // A footballer busy with something that does not hear the wait instruction (lying down
    // after a tackle, say) misses it; repeat it until everybody stands waiting.
    Team* team = Owner();
    // One busy footballer is enough to repeat the instruction, since it is raised once for the
    // team and not per player; the search stops at the first.
    bool outfieldBusy = false;
    for (const auto& tp : team->Players) {
        const Player& p = *tp->Player;
        if (p.PlayerType() != PlayerTypes::InFieldPlayer || !p.InFieldPlayerFSM) continue;
        if (!p.InFieldPlayerFSM->IsCurrentState<infield::WaitMainState>()) {
            outfieldBusy = true;
            break;
        }
    }
    if (outfieldBusy) ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);

    // The keeper runs its own machine with its own wait state, so the loop above cannot cover it.
    // It is tested after the outfield's repeat: if that has already set it waiting, nothing more
    // is sent.
    const Player* keeper = team->GoalKeeper();
    if (keeper && keeper->GoalKeeperFSM && !keeper->GoalKeeperFSM->IsCurrentState<goalkeeper::WaitMainState>())
        ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);
}

void WaitMainState::Exit() { _subscriptions.Clear(); }

bool WaitMainState::OpponentTouchedLast() const {
    // Compared by identity with this team's players: if one of them put the ball out, the answer
    // is false and the restart flag with it. A ball with no last toucher gives true.
    const Player* last = Ball::Instance()->OwnerWithLastTouch;
    for (const auto& tp : Owner()->Players)
        if (tp->Player == last) return false;
    return true;
}

void WaitMainState::Instance_OnMessagedToTakeCornerKick() {
    Owner()->HasCornerKick = OpponentTouchedLast();
    Machine()->ChangeState<CornerKickMainState>();
}

void WaitMainState::Instance_OnMessagedToTakeGoalKick() {
    Owner()->HasGoalKick = OpponentTouchedLast();
    Machine()->ChangeState<GoalKickMainState>();
}

void WaitMainState::Instance_OnMessagedToTakeThrowIn() {
    Owner()->HasThrowIn = OpponentTouchedLast();
    Machine()->ChangeState<ThrowInMainState>();
}

void WaitMainState::Instance_OnMessagedToTakeKickOff() { Machine()->ChangeState<KickOffMainState>(); }

}  // namespace team
