/*
 * Holds the team in marking until the opponent's throw is reported, and listens for that report
 * only between entry and exit. The report first sends the outfield footballers home, then moves
 * the top machine to defending.
 */
#include "game/States/Entities/Team/ThrowInMainState/DefendThrowIn.h"

#include "game/Entities/Player.h"
#include "game/StateMachine/IFSM.h"
#include "game/States/Entities/InFieldPlayer/GoToHomeMainState/GoToHomeMainState.h"
#include "game/States/Entities/Team/DefendMainState/DefendMainState.h"

namespace team::throw_in {

void DefendThrowIn::Enter() {
    Owner()->Opponent()->OnTakeThrowIn.Add<&DefendThrowIn::Instance_OnOppTakeThrowIn>(this);
}

void DefendThrowIn::ManualExecute() { Owner()->TriggerPlayersToPickOutThreats(); }

void DefendThrowIn::Exit() {
    Owner()->Opponent()->OnTakeThrowIn.Remove<&DefendThrowIn::Instance_OnOppTakeThrowIn>(this);
}

void DefendThrowIn::Instance_OnOppTakeThrowIn() {
    for (const auto& tp : Owner()->Players) {
        Player& p = *tp->Player;
        // The goalkeeper, and a footballer without an outfield machine, keep their current state.
        if (p.PlayerType() == PlayerTypes::InFieldPlayer && p.InFieldPlayerFSM)
            p.InFieldPlayerFSM->ChangeState<infield::GoToHomeMainState>();
    }
    SuperMachine()->ChangeState<DefendMainState>();
}

}  // namespace team::throw_in
