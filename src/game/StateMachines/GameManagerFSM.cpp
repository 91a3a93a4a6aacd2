/*
 * Fills the machine with its seven states and makes InitMainState the first.
 */
#include "game/StateMachines/GameManagerFSM.h"

#include "game/Managers/GameManager.h"
#include "game/States/Managers/GameManager/ExitMainState/ExitMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"
#include "game/States/Managers/GameManager/HomeMainState/HomeMainState.h"
#include "game/States/Managers/GameManager/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/PrepareForMatchMainState/PrepareForMatchMainState.h"
#include "game/States/Managers/GameManager/SettingsMainState/SettingsMainState.h"
#include "game/States/Managers/GameManager/TrophyMainState/TrophyMainState.h"

void GameManagerFSM::AddStates() {
    using namespace game_manager;
    // The order here is the order in which the registry enumerates the states.
    AddState<ExitMainState>();
    AddState<GameOnMainState>();
    AddState<HomeMainState>();
    AddState<InitMainState>();
    AddState<PrepareForMatchMainState>();
    AddState<SettingsMainState>();
    AddState<TrophyMainState>();
    // Has to follow the registrations: the template looks the state up by key, and one that is not
    // registered raises the could-not-find error.
    SetInitialState<InitMainState>();
}
