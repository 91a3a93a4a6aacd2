/*
 * Idles until OnInitialize is raised, then switches the super machine to InitMainState. The
 * subscription lasts from Enter to Exit, so a repeated OnInitialize does not restart the set-up
 * from here.
 */
#include "game/States/Managers/MatchManager/WaitMainState/WaitMainState.h"

#include "game/States/Managers/MatchManager/InitMainState/InitMainState.h"

namespace match {

void WaitMainState::Enter() {
    MatchManagerState::Enter();
    Owner()->OnInitialize.Add<&WaitMainState::Instance_OnInitialize>(this);
}

void WaitMainState::Exit() {
    MatchManagerState::Exit();
    Owner()->OnInitialize.Remove<&WaitMainState::Instance_OnInitialize>(this);
}

void WaitMainState::Instance_OnInitialize() { SuperMachine()->ChangeState<InitMainState>(); }

}  // namespace match
