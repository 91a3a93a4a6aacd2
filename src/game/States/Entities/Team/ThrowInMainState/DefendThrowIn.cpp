/*
 * Keeps the team marking through ManualExecute while the opponent's throw event, subscribed on
 * entry and dropped on exit, is awaited; that event sends the outfield players home and moves the
 * team on.
 */
#include "game/States/Entities/Team/ThrowInMainState/DefendThrowIn.h"

#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::throw_in {

void DefendThrowIn::Enter() {
    _subscriptions.Add<&DefendThrowIn::Instance_OnOppTakeThrowIn>(Owner()->Opponent()->OnTakeThrowIn, this);
}

void DefendThrowIn::ManualExecute() { Owner()->TriggerPlayersToPickOutThreats(); }

void DefendThrowIn::Exit() { _subscriptions.Clear(); }

void DefendThrowIn::Instance_OnOppTakeThrowIn() {
    for (const auto& tp : Owner()->Players) {
        Player& p = *tp->Player;
        if (p.PlayerType() == PlayerTypes::InFieldPlayer && p.InFieldPlayerFSM)
            p.InFieldPlayerFSM->ChangeState<infield::GoToHomeMainState>();
    }
    // Asked of the top machine, so the whole throw-in state is left and not just this sub-state.
    SuperMachine()->ChangeState<DefendMainState>();
}

}  // namespace team::throw_in
