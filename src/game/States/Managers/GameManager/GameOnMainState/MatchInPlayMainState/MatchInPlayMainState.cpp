/*
 * Runs the in-match display: it turns the events of the match and the ball into score, clock,
 * banners, panels and sounds, and the buttons into pause, restart, quit or extra time. Initialize
 * wires the buttons, Enter subscribes to the events and redraws the display, and Exit drops the
 * subscriptions. The end of normal time and of the match are panels shown within this state, while
 * half time and the pause are changes of state. The clock text, the kick-off flag and the
 * remembered entry values survive Exit, so that the display can go on where it stopped.
 */
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"

#include "engine/core/Time.h"
#include "engine/services/AppServices.h"
#include "engine/services/KeyValueStore.h"
#include "game/Data/WinRecord.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Ball.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundIds.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/Shell/UIHandler.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/HalfTimeState.h"
#include "game/States/Managers/GameManager/GameOnMainState/HalfTimeState/ShowHalfTimeMenuState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchPausedState/MatchPausedState.h"

namespace game_manager::game_on {

namespace {

MatchInPlayMainMenu* Display() {
    GameOnMainMenu* menu = Menu();
    return menu ? &menu->MatchInPlayMainMenu : nullptr;
}

void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(id);
}

std::string ShortName(const InGameScriptableTeam* team) { return team ? team->ShortName() : std::string(); }

}  // namespace

void MatchInPlayMainState::Initialize() {
    GameOnState::Initialize();
    MatchInPlayMainMenu* display = Display();
    if (!display) return;
    OnClick(display->MatchPlayMenu.BtnPauseMatch, Clicked([this] { PauseMatch(); }));
    for (engine::Button* quit : {display->MatchOverMenu.BtnQuit, display->NormalTimeOverMenu.BtnQuit})
        OnClick(quit, Clicked([this] { GameOn()->Quit(); }));
    for (engine::Button* restart : {display->MatchOverMenu.BtnRestart, display->NormalTimeOverMenu.BtnRestart})
        OnClick(restart, Clicked([this] { GameOn()->Restart(); }));
    OnClick(display->NormalTimeOverMenu.BtnContinueToNormalTime,
            Clicked([this] { OnContinueToNormalTimeEvent.Invoke(); }));
}

// The events are subscribed before the display is looked up, so the match is followed even without
// a menu; the handlers look the display up themselves and skip the drawing when it is null.
void MatchInPlayMainState::Enter() {
    PlaySound(sound_ids::MatchAmbience);
    MatchManager* match = Match();
    if (match) {
        _subscriptions.Add(OnContinueToNormalTimeEvent, [match] { match->Invoke_OnContinueToNormalTime(); });
        Subscribe(*match);
    }
    MatchInPlayMainMenu* display = Display();
    if (!display) return;
    display->DisableChildren();
    const GameManager& owner = *Owner();
    const bool radar = !owner.MatchDayMatchSettings || owner.MatchDayMatchSettings->IsRadarOn();
    // While Entry() keeps its value, the last ticked time is kept and goes back on the display. A
    // different value starts the clock text at 00:00 and lets the next kick-off call whistle.
    if (_lastTimeEntry != GameOn()->Entry()) {
        _lastTimeEntry = GameOn()->Entry();
        _lastTime = "00:00";
        _whistledThisKickOff = false;
    }
    // The score as it stands: after half time (or a pause) the line goes on from there.
    const int away = match && match->TeamAway() ? match->TeamAway()->Goals : 0;
    const int home = match && match->TeamHome() ? match->TeamHome()->Goals : 0;
    display->MatchPlayMenu.Init(radar, away, home, match ? ShortName(match->AwayTeamData()) : "",
                                match ? ShortName(match->HomeTeamData()) : "", _lastTime);
    SetSubMenuActive(*display, true);
    // Back from the pause menu the half is already running again: the match said so while
    // this state was not listening.
    if (match && IsPlayRunning(*match)) SetSubMenuActive(display->MatchPlayMenu, true);
    // The key obeys the same condition as the button: it does nothing while the play panel is
    // hidden.
    _pauseKey.Listen([this] {
        if (PauseButtonShows()) {
            Owner()->OnButtonClicked();
            PauseMatch();
        }
    });
}

// A match must not play on while its window is out of sight: it pauses as the player
// would, at the first moment the pause button shows (a window that went away during the
// walk-out or a stoppage pauses once play starts), and stays paused until the player
// resumes.
void MatchInPlayMainState::Execute() {
    _pauseKey.Arm();
    if (engine::AppServices::IsInBackground() && PauseButtonShows()) {
        engine::Log::Info("the game is in the background: the match pauses");
        PauseMatch();
    }
}

// The play panel counts as showing only when the display above it is active too. Since the
// exhaust-half events switch that panel, this also tells whether a pause is allowed.
bool MatchInPlayMainState::PauseButtonShows() const {
    const MatchInPlayMainMenu* d = Display();
    return d && d->MatchPlayMenu.Root() && d->MatchPlayMenu.Root()->activeInHierarchy();
}

// Once the subscriptions are cleared, events raised during a pause or half time are missed here,
// so Enter has to rebuild the score and the play panel from the match.
void MatchInPlayMainState::Exit() {
    _pauseKey.Stop();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopAudioClip(sound_ids::MatchAmbience);
    _subscriptions.Clear();
    if (MatchInPlayMainMenu* display = Display()) SetSubMenuActive(*display, false);
}

// A missing ball costs the kick calls alone; the match's events are subscribed either way.
void MatchInPlayMainState::Subscribe(MatchManager& m) {
    if (Ball* ball = Ball::Instance()) {
        _subscriptions.Add<&MatchInPlayMainState::Instance_OnBallLaunched>(ball->OnBallLaunched, this);
        _subscriptions.Add<&MatchInPlayMainState::Instance_OnBallShot>(ball->OnBallShot, this);
    }
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnStartBroadcastMessage>(m.OnStartBroadcastMessage, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnFinishBroadcastMessage>(m.OnFinishBroadcastMessage, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnEnterExhaustHalfState>(m.OnEnterExhaustHalfState, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnExitExhaustHalfState>(m.OnExitExhaustHalfState, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnTick>(m.OnTick, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnGoalScored>(m.OnGoalScored, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnEnterHalfTimeState>(m.OnEnterHalfTimeState, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnEnterNormalTimeIsOverState>(m.OnEnterNormalTimeIsOverState,
                                                                                     this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnExitNormalTimeIsOverState>(m.OnExitNormalTimeIsOverState,
                                                                                    this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnEnterMatchOverState>(m.OnEnterMatchOverState, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnExitMatchOverState>(m.OnExitMatchOverState, this);
    _subscriptions.Add<&MatchInPlayMainState::Instance_OnBroadcastTakeKickOff>(m.OnBroadcastTakeKickOff, this);
}

// Shared by the button, the key and the background check. Exit hides the display but not the
// on-screen controls, so they are switched off here.
void MatchInPlayMainState::PauseMatch() {
    GameOn()->ChangeState<MatchPausedState>();
    ShowTouchControls(false);
    engine::Log::Info(" -------------------------- Pause Game Called Here");
}

// --- the match's events

void MatchInPlayMainState::Instance_OnBallLaunched(float, float, engine::Vec3, engine::Vec3) { Kick(); }
void MatchInPlayMainState::Instance_OnBallShot(const Shot&) { Kick(); }

// Launch and shot can both be raised in one frame. The frame number lets the first through and
// drops the rest: two events in frame 500 give one OnBallKicked, and one in frame 501 gives
// another.
void MatchInPlayMainState::Kick() {
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == _lastKickFrame) return;
    _lastKickFrame = frame;
    Owner()->OnBallKicked();
}

// Shown as the match raises it: the opening banners ("Normal Time", "First Half") come
// with the go signal and so sit over the first moments of the walk-out.
void MatchInPlayMainState::Instance_OnStartBroadcastMessage(std::string text) {
    if (MatchInPlayMainMenu* display = Display()) {
        SetText(display->InfoMenu.TxtInfo, std::move(text));
        SetSubMenuActive(display->InfoMenu, true);
    }
}

void MatchInPlayMainState::Instance_OnFinishBroadcastMessage() {
    if (MatchInPlayMainMenu* display = Display()) SetSubMenuActive(display->InfoMenu, false);
}

void MatchInPlayMainState::Instance_OnEnterExhaustHalfState() {
    // Play is on, so the next kick-off call is a new one and may whistle again.
    _whistledThisKickOff = false;
    if (MatchInPlayMainMenu* display = Display()) SetSubMenuActive(display->MatchPlayMenu, true);
}

void MatchInPlayMainState::Instance_OnExitExhaustHalfState() {
    if (MatchInPlayMainMenu* display = Display()) SetSubMenuActive(display->MatchPlayMenu, false);
}

// The text is kept as well as shown, because Enter passes it to the play panel's Init when this
// state comes back.
void MatchInPlayMainState::Instance_OnTick(int half, int minutes, int seconds) {
    _lastTime = FormatMatchTime(half, minutes, seconds);
    if (MatchInPlayMainMenu* display = Display()) SetText(display->MatchPlayMenu.TxtTime, _lastTime);
}

void MatchInPlayMainState::Instance_OnGoalScored(std::string text) {
    if (MatchInPlayMainMenu* display = Display()) SetText(display->MatchPlayMenu.TxtScores, std::move(text));
    Owner()->OnGoalScored();
}

void MatchInPlayMainState::Instance_OnEnterHalfTimeState(std::string text) {
    Whistle();
    // Set before the change of state, because ShowHalfTimeMenuState copies the message to its
    // screen when it is entered.
    GameOn()->GetState<HalfTimeState>()->GetState<half_time::ShowHalfTimeMenuState>()->SetMessage(std::move(text));
    GameOn()->ChangeState<HalfTimeState>();
}

// The screen covers the match as the others do: the on-screen controls go with it and
// come back for extra time.
void MatchInPlayMainState::Instance_OnEnterNormalTimeIsOverState(std::string text) {
    // The machine stays in this state, so the matching exit event is still heard and can take the
    // panel down.
    Whistle();
    ShowTouchControls(false);
    if (MatchInPlayMainMenu* display = Display()) {
        SetText(display->NormalTimeOverMenu.TxtInfo, std::move(text));
        SetSubMenuActive(display->NormalTimeOverMenu, true);
    }
}

void MatchInPlayMainState::Instance_OnExitNormalTimeIsOverState() {
    if (MatchInPlayMainMenu* display = Display()) SetSubMenuActive(display->NormalTimeOverMenu, false);
    ShowTouchControls(true);
}

// The record is counted first and does not depend on the display being there. The texts and
// statistics are filled in before the panel is shown.
void MatchInPlayMainState::Instance_OnEnterMatchOverState(std::string text) {
    Whistle();
    CountInTheRecord();
    if (MatchInPlayMainMenu* display = Display()) {
        SetText(display->MatchOverMenu.TextInfo, std::move(text));
        SetText(display->MatchOverMenu.TxtScores, FullNameScoreLine());
        ShowMatchStatistics(display->MatchOverMenu.StatisticsRoot, _statistics, Match());
        SetSubMenuActive(display->MatchOverMenu, true);
    }
    engine::Log::Info(" -------------------------- Time'sUp Game Over Panel Called Here");
    ShowTouchControls(false);
    if (UIHandler* shell = UIHandler::Instance()) shell->ShowloadingAd();
}

void MatchInPlayMainState::Instance_OnExitMatchOverState() {
    if (MatchInPlayMainMenu* display = Display()) SetSubMenuActive(display->MatchOverMenu, false);
}

// The kick-off after the walk-out is whistled by the match as the cut-scene ends; every
// other kick-off call (after a goal, each half) gets its whistle here.
void MatchInPlayMainState::Instance_OnBroadcastTakeKickOff() {
    // The flag holds from the first call until play starts, so repeated calls for one kick-off
    // whistle once.
    if (_whistledThisKickOff) return;
    // Set ahead of the return below, so a first kick-off left to the cut-scene uses up its turn as
    // well.
    _whistledThisKickOff = true;
    const MatchManager* match = Match();
    // At 0-0 in half 1 of normal time this is true; at 1-0 in half 1 (a sum of 1) or 0-0 in half 2
    // it is false, and the whistle comes without the crowd.
    const bool firstKickOff = match && match->CurrentHalf() <= 1 && match->TeamAway() && match->TeamHome() &&
                              match->TeamAway()->Goals + match->TeamHome()->Goals == 0 &&
                              match->CurrGameTime() == GameTimeEnum::NormalTime;
    if (firstKickOff && engine::FindObjectOfType<MyGameManager>(true)) return;
    Whistle();
    if (firstKickOff) PlaySound(sound_ids::KickOffCrowd);
}

void MatchInPlayMainState::Whistle() { PlaySound(sound_ids::KickOffWhistle); }

// Only a match the player played reaches the record, once, at its final whistle: a watched
// match has no user-controlled side, and a restart or a quit never gets here.
void MatchInPlayMainState::CountInTheRecord() {
    if (_countedEntry == GameOn()->Entry()) return;
    const MatchManager* m = Match();
    if (!m || !m->TeamHome() || !m->TeamAway()) return;
    const bool homeIsPlayer = m->TeamHome()->IsUserControlled();
    if (!homeIsPlayer && !m->TeamAway()->IsUserControlled()) return;
    // Marked before the record is loaded, so a match refused by a full record is not tried again.
    // The returns above leave the entry unmarked.
    _countedEntry = GameOn()->Entry();
    // Goals go in the player's order, whichever side that is: with 1 away and 2 home goals, a
    // player at home gives Add(2, 1, away short name) and a player away gives Add(1, 2, home short
    // name). If both sides are user-controlled, the home side is taken as the player.
    const Team& player = homeIsPlayer ? *m->TeamHome() : *m->TeamAway();
    const Team& opponent = homeIsPlayer ? *m->TeamAway() : *m->TeamHome();
    const InGameScriptableTeam* opponentData = homeIsPlayer ? m->AwayTeamData() : m->HomeTeamData();
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    WinRecord record = WinRecord::Load(store);
    if (!record.Add(player.Goals, opponent.Goals, ShortName(opponentData))) {
        engine::Log::Warning("the match record is full; this match is not counted");
        return;
    }
    record.Save(store);
}

// The away side comes first: 1 away goal and 2 home goals are passed as away name, 1, 2, home
// name. If the match, a team or its data is absent the result is empty, and so is the score text
// on the match-over panel.
std::string MatchInPlayMainState::FullNameScoreLine() const {
    const MatchManager* m = Match();
    if (!m || !m->TeamAway() || !m->TeamHome() || !m->AwayTeamData() || !m->HomeTeamData()) return {};
    return FormatScoreLine(m->AwayTeamData()->Name(), m->TeamAway()->Goals, m->TeamHome()->Goals,
                           m->HomeTeamData()->Name());
}

}  // namespace game_manager::game_on
