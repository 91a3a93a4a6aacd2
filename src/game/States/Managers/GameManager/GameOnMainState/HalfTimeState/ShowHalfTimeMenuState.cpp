/*
 * Fills and shows the half-time screen and links its buttons to the match and the machines around
 * it. The continue button does not leave the screen itself: it raises an event, the match is asked
 * to go on, and the change to the match in play follows when the match raises OnExitHalfTimeState.
 * The message has to be set before Enter, which copies it to the screen.
 */
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/ShowHalfTimeMenuState.h"

#include "engine/core/Time.h"
#include "game/Managers/MatchManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeState.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeTeamManagementState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"

namespace game_manager::game_on::half_time {

namespace {
HalfTimeInfoMenu* Screen() {
    GameOnMainMenu* menu = Menu();
    return menu ? &menu->HalfTimeMainMenu.HalfTimeInfoMenu : nullptr;
}
}  // namespace

void ShowHalfTimeMenuState::Initialize() {
    GameOnState::Initialize();
    HalfTimeInfoMenu* screen = Screen();
    if (!screen) return;
    // Enter ties this event to the current match, so the button needs no match pointer when it is
    // wired here.
    OnClick(screen->BtnContinueToSecondHalf, Clicked([this] { OnMessageContinueToSecondHalf.Invoke(); }));
    OnClick(screen->BtnRestart, Clicked([this] { GameOn()->Restart(); }));
    OnClick(screen->BtnTeamManagement, Clicked([this] { GetMachine<HalfTimeState>()->OpenTeamManagement(); }));
}

void ShowHalfTimeMenuState::Enter() {
    _subscribed = Match();
    if (_subscribed) {
        _subscriptions.Add(OnMessageContinueToSecondHalf,
                           [match = _subscribed] { match->Instance_OnContinueToSecondHalf(); });
        _subscriptions.Add<&ShowHalfTimeMenuState::Instance_OnExitHalfTimeState>(_subscribed->OnExitHalfTimeState,
                                                                                 this);
    }
    if (HalfTimeInfoMenu* screen = Screen()) {
        SetText(screen->TxtInfo, _message);
        ShowMatchStatistics(screen->StatisticsRoot, _statistics, _subscribed);
        SetSubMenuActive(*screen, true);
        // Back from team management the keys go on from the button that opened it.
        if (dynamic_cast<HalfTimeTeamManagementState*>(GetMachine<HalfTimeState>()->PreviousState()))
            FocusOn(screen->BtnTeamManagement);
    }
}

void ShowHalfTimeMenuState::Exit() {
    _subscriptions.Clear();
    _subscribed = nullptr;
    if (HalfTimeInfoMenu* screen = Screen()) SetSubMenuActive(*screen, false);
}

void ShowHalfTimeMenuState::Instance_OnExitHalfTimeState() {
    // Set before the change of state, so the match in play is entered with game time at normal
    // speed.
    engine::Time::SetTimeScale(1.0f);
    GameOn()->ChangeState<MatchInPlayMainState>();
}

}  // namespace game_manager::game_on::half_time
