/*
 * Tells the match to initialize, starts the recording of its statistics, and moves to the tap
 * screen when the match raises OnEnterWaitForMatchOnInstruction. Without a match Enter does
 * nothing, and the machine stays in this state.
 */
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForSceneToInitialize.h"

#include "game/Managers/MatchManager.h"
#include "game/Managers/MatchStatisticsRecorder.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForContinueToMatchOnInstruction.h"

namespace game_manager::game_on::init {

void WaitForSceneToInitialize::Enter() {
    _subscribed = Match();
    if (!_subscribed) return;
    _subscriptions.Add<&WaitForSceneToInitialize::Instance_OnEnterWaitForMatchOnInstruction>(
        _subscribed->OnEnterWaitForMatchOnInstruction, this);
    // Comes after the subscription, so an event raised as a result of this call finds this state
    // listening.
    _subscribed->Invoke_OnInitialize();
    // The teams are set up: the figures of the half-time and full-time screens count from
    // here.
    MatchStatisticsRecorder::StartRecording(*_subscribed);
}

void WaitForSceneToInitialize::Exit() {
    _subscriptions.Clear();
    _subscribed = nullptr;
    if (GameOnMainMenu* menu = Menu()) SetSubMenuActive(menu->InitMenu.LoadMenu, false);
}

void WaitForSceneToInitialize::Instance_OnEnterWaitForMatchOnInstruction() {
    GetMachine<InitMainState>()->ChangeState<WaitForContinueToMatchOnInstruction>();
}

}  // namespace game_manager::game_on::init
