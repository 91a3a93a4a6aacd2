/*
 * Keeps the team waiting and turns the match's next restart message into a change of main state.
 * The message handlers are attached only while this state is current. For corners, goal kicks and
 * throw-ins, the handler first works out from the ball's last touch whether the restart is ours
 * and stores that on the team, where the next state can read it. Each frame in between,
 * footballers who are not yet waiting cause the instruction to be sent again.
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
    // Clears what an earlier stoppage left behind; the flag is written again when the matching
    // restart is announced.
    team->HasCornerKick = false;
    team->HasGoalKick = false;
    team->OnMessagedToTakeCornerKick.Add<&WaitMainState::Instance_OnMessagedToTakeCornerKick>(this);
    team->OnMessagedToTakeGoalKick.Add<&WaitMainState::Instance_OnMessagedToTakeGoalKick>(this);
    team->OnMessagedToTakeKickOff.Add<&WaitMainState::Instance_OnMessagedToTakeKickOff>(this);
    team->OnMessagedToTakeThrowIn.Add<&WaitMainState::Instance_OnMessagedToTakeThrowIn>(this);
    ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);
}

void WaitMainState::Execute() {
    // A footballer busy with something that does not hear the wait instruction (lying down
    // after a tackle, say) misses it; repeat it until everybody stands waiting.
    Team* team = Owner();
    // One busy footballer is enough to stop looking, because the instruction is raised on the team
    // and not on a single player.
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

    const Player* keeper = team->GoalKeeper();
    // The loop above passes over the goalkeeper, so it is checked against its own machine and its
    // own waiting state. If both checks fail, the instruction goes out twice in the same frame.
    if (keeper && keeper->GoalKeeperFSM &&
        !keeper->GoalKeeperFSM->IsCurrentState<goalkeeper::WaitMainState>())
        ActionUtility::Invoke_Action(team->OnInstructPlayersToWait);
}

void WaitMainState::Exit() {
    Team* team = Owner();
    team->OnMessagedToTakeCornerKick.Remove<&WaitMainState::Instance_OnMessagedToTakeCornerKick>(this);
    team->OnMessagedToTakeGoalKick.Remove<&WaitMainState::Instance_OnMessagedToTakeGoalKick>(this);
    team->OnMessagedToTakeKickOff.Remove<&WaitMainState::Instance_OnMessagedToTakeKickOff>(this);
    team->OnMessagedToTakeThrowIn.Remove<&WaitMainState::Instance_OnMessagedToTakeThrowIn>(this);
}

bool WaitMainState::OpponentTouchedLast() const {
    // Compared by identity with each member of the squad. When no last touch is recorded, nobody
    // matches and the result is true.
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
    // Must be stored before the change of state, because PrepareForThrowIn reads it to choose the
    // line-up and the sub-state that follows.
    Owner()->HasThrowIn = OpponentTouchedLast();
    Machine()->ChangeState<ThrowInMainState>();
}

// The last touch does not decide who kicks off, so no flag is set here.
void WaitMainState::Instance_OnMessagedToTakeKickOff() { Machine()->ChangeState<KickOffMainState>(); }

}  // namespace team
