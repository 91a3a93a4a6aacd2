/*
 * Listens for OnInitialize while the state is active and then changes the machine reached through
 * SuperMachine to InitMainState; Exit drops the subscription with the state.
 */
#include "game/States/Managers/MatchManager/WaitMainState/WaitMainState.h"

#include "game/States/Managers/MatchManager/InitMainState/InitMainState.h"

namespace match {

void WaitMainState::Enter() {
    MatchManagerState::Enter();
    _subscriptions.Add<&WaitMainState::Instance_OnInitialize>(Owner()->OnInitialize, this);
}

void WaitMainState::Exit() {
    MatchManagerState::Exit();
    _subscriptions.Clear();
}

void WaitMainState::Instance_OnInitialize() { SuperMachine()->ChangeState<InitMainState>(); }

}  // namespace match
