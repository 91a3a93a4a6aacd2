/*
 * Runs the pause menu from the moment the match has paused until play resumes. The buttons are
 * wired in Initialize, while the links to the match last from Enter to Exit. Resuming is a round
 * trip: Resume raises OnResumeMatch, the match answers with OnExitMatchPaused, and that handler
 * switches to the match display. The score line has to be in _message before Enter, which copies
 * it to the screen.
 */
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedInfoState.h"

#include "game/Managers/MatchManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchTeamManagement.h"

namespace game_manager::game_on::paused {

namespace {
MatchPausedInfoMenu* Screen() {
    GameOnMainMenu* menu = Menu();
    return menu ? &menu->MatchPausedMenu.MatchPausedInfoMenu : nullptr;
}
}  // namespace

void MatchPausedInfoState::Initialize() {
    GameOnState::Initialize();
    MatchPausedInfoMenu* screen = Screen();
    if (!screen) return;
    OnClick(screen->BtnQuit, Clicked([this] { GameOn()->Quit(); }));
    OnClick(screen->BtnRestart, Clicked([this] { GameOn()->Restart(); }));
    OnClick(screen->BtnResume, Clicked([this] { Resume(); }));
    OnClick(screen->BtnTeamManagement, Clicked([this] { GetMachine<MatchPausedState>()->OpenTeamManagement(); }));
}

void MatchPausedInfoState::Enter() {
    _subscribed = Match();
    if (_subscribed) {
        // The pointer is captured by value, so the handler does not depend on _subscribed, which
        // Exit sets to null while the raise in Resume is still under way.
        _subscriptions.Add(OnResumeMatch, [match = _subscribed] { match->Instance_ExitMatchPaused(); });
        _subscriptions.Add<&MatchPausedInfoState::Instance_OnExitMatchPaused>(_subscribed->OnExitMatchPaused, this);
    }
    if (MatchPausedInfoMenu* screen = Screen()) {
        SetText(screen->TxtInfo, _message);
        SetSubMenuActive(*screen, true);
        // Back from team management the keys go on from the button that opened it.
        if (dynamic_cast<MatchTeamManagement*>(GetMachine<MatchPausedState>()->PreviousState()))
            FocusOn(screen->BtnTeamManagement);
    }
    // The key reports the click itself, because Resume does not.
    _pauseKey.Listen([this] {
        Owner()->OnButtonClicked();
        Resume();
    });
}

void MatchPausedInfoState::Execute() { _pauseKey.Arm(); }

void MatchPausedInfoState::Exit() {
    _pauseKey.Stop();
    // Enter adds both handlers again, so without this a trip to team management and back would
    // make one raise ask the match to resume twice.
    _subscriptions.Clear();
    _subscribed = nullptr;
    if (MatchPausedInfoMenu* screen = Screen()) SetSubMenuActive(*screen, false);
}

// The match's own paused state hears the request first (it subscribed first) and play
// runs again; then the display comes back.
void MatchPausedInfoState::Instance_OnExitMatchPaused() { GameOn()->ChangeState<MatchInPlayMainState>(); }

void MatchPausedInfoState::Resume() {
    // The message outlives this state's exit, which the raise below brings about.
    const std::string scoreLine = _message;
    OnResumeMatch.Invoke();
    ShowTouchControls(true);
    engine::Log::Info(" -------------------------- Resume Game Called Here");
    if (GameOnMainMenu* menu = Menu()) SetText(menu->MatchInPlayMainMenu.MatchPlayMenu.TxtScores, scoreLine);
}

}  // namespace game_manager::game_on::paused
