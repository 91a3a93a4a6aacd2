/*
 * Plays a walk as presses on the running game, driven by one table row per screen. The constructor
 * copies the row for its screen, and each frame's CollectInput then makes one move at most:
 * release the last press, stop at the target, or press what is due once the screen has held still.
 * Steps are played in order through next_; answers come into play only after the last step.
 * Everything is matched on the text of the machine's state path, so the names in the table must
 * equal what the states report.
 */
#include "ScreenWalk.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/UISystem.h"
#include "game/Managers/GameManager.h"
#include "game/StateMachine/IState.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"

using game_manager::GameOnMainState;

namespace {

// These are compared whole with CurrentStatePath(), so each must spell every level down to the
// innermost one. A parent alone does not match: "GameOnMainState" is not equal to
// "GameOnMainState\nMatchInPlayMainState".
constexpr const char* kWaiting = "InitMainState\nWaitForContinueInstruction";
constexpr const char* kHome = "HomeMainState";
constexpr const char* kSelectTeams = "PrepareForMatchMainState\nSelectTeams";
constexpr const char* kSelectKits = "PrepareForMatchMainState\nSelectTeamsKits";
constexpr const char* kPreMatch = "PrepareForMatchMainState\nPreMatch\nPreMatchMatchInfo";
constexpr const char* kLoading = "GameOnMainState\nInitMainState\nLoadGameOnScene";
constexpr const char* kTapToStart = "GameOnMainState\nInitMainState\nWaitForContinueToMatchOnInstruction";
constexpr const char* kInPlay = "GameOnMainState\nMatchInPlayMainState";
constexpr const char* kPaused = "GameOnMainState\nMatchPausedState\nMatchPausedInfoState";
constexpr const char* kHalfTime = "GameOnMainState\nHalfTimeState\nShowHalfTimeMenuState";

// The table fills this by position, so moving a field shifts the meaning of the rows, and a new
// one belongs at the end with a default.
struct Screen {
    const char* name;
    const char* state;
    std::vector<ScreenWalk::Step> steps;
    // Answered whenever they come up, after the steps.
    std::vector<ScreenWalk::Step> answers = {};
    // Shows at the screen, telling it apart from others of the same state.
    const char* control = "";
    // Only reported through LaterInMatch(); the walk itself takes the same path whatever it says.
    bool laterInMatch = false;
    // The computer plays both sides. A side nobody steers concedes in nearly every match,
    // so a walk that needs a level match would wait on luck for a goalless one.
    bool watched = false;
};

// The table is built on the first call and kept for the run, which lets Find() hand out pointers
// into it. The steps named here serve only that first building.
const std::vector<Screen>& Screens() {
    using Step = ScreenWalk::Step;
    // A tap near the top, clear of every control: a touch counts as any key, and after
    // pointing the screens show no keyboard focus.
    const Step anyKey{kWaiting, "tap 0.5 0.04"};
    const Step kickOff{kHome, "click BtnKickOff"};
    const Step toKits{kSelectTeams, "click _btnContinue"};
    const Step toPreMatch{kSelectKits, "click _btnContinue"};
    const Step toMatch{kPreMatch, "click _btnContinue"};
    const Step tap{kTapToStart, "tap 0.5 0.04"};
    const Step secondHalf{kHalfTime, "click BtnContinueToSecondHalf"};
    const Step extraTime{kInPlay, "click BtnContinueToNormalTime"};
    const Step pause{kInPlay, "click BtnPauseMatch"};
    const std::vector<Step> toTheMatch = {anyKey, kickOff, toKits, toPreMatch, toMatch};
    auto then = [&toTheMatch](std::initializer_list<Step> more) {
        std::vector<Step> steps = toTheMatch;
        steps.insert(steps.end(), more);
        return steps;
    };
    // Rows may share steps and differ only in where they stop: "loading" and "tap-to-start" press
    // the same controls. "normal-time-over" and "match-over" even share the in-play state, so
    // their control tells them apart, and what one stops at the other presses:
    // BtnContinueToNormalTime ends the first walk and is an answer in the second.
    static const std::vector<Screen> screens = {
        {"home", kHome, {anyKey}},
        {"settings", "SettingsMainState", {anyKey, {kHome, "click BtnSettings"}}},
        {"trophy", "TrophyMainState", {anyKey, {kHome, "click BtnTrophy"}}},
        {"exit", "ExitMainState", {anyKey, {kHome, "click BtnExit"}}},
        {"select-teams", kSelectTeams, {anyKey, kickOff}},
        {"select-kits", kSelectKits, {anyKey, kickOff, toKits}},
        {"pre-match", kPreMatch, {anyKey, kickOff, toKits, toPreMatch}},
        {"match-settings",
         "PrepareForMatchMainState\nPreMatch\nPreMatchMatchSettings",
         {anyKey, kickOff, toKits, toPreMatch, {kPreMatch, "click BtnMatchSettings"}}},
        {"team-management",
         "PrepareForMatchMainState\nPreMatch\nPreMatchTeamManagement",
         {anyKey, kickOff, toKits, toPreMatch, {kPreMatch, "click BtnTeamManagement"}}},
        {"loading", kLoading, toTheMatch},
        {"tap-to-start", kTapToStart, toTheMatch},
        {"cutscene", kInPlay, then({tap})},
        {"pause", kPaused, then({tap, pause})},
        {"pause-team-management", "GameOnMainState\nMatchPausedState\nMatchTeamManagement",
         then({tap, pause, {kPaused, "click BtnTeamManagement"}})},
        {"half-time", kHalfTime, then({tap}), {}, "", true},
        {"half-time-team-management",
         "GameOnMainState\nHalfTimeState\nHalfTimeTeamManagementState",
         then({tap, {kHalfTime, "click BtnTeamManagement"}}),
         {},
         "",
         true},
        {"normal-time-over",
         kInPlay,
         toTheMatch,
         {tap, secondHalf, {kInPlay, "click MatchOverMenu.BtnRestart"}},
         "BtnContinueToNormalTime",
         true,
         true},
        {"match-over", kInPlay, toTheMatch, {tap, secondHalf, extraTime}, "MatchOverMenu.BtnRestart", true},
    };
    return screens;
}

const Screen* Find(const std::string& name) {
    for (const Screen& s : Screens())
        if (name == s.name) return &s;
    return nullptr;
}

// A screen that has just come up is given this many frames before the next press, so
// that what a player would see first (layout, the first draw) has happened.
constexpr int kSettleFrames = 2;

// The trailing space is part of the prefix, so cutting it off leaves the bare control name.
constexpr std::string_view kClick = "click ";

}  // namespace

const std::vector<std::string>& ScreenWalk::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Screen& s : Screens()) out.emplace_back(s.name);
        return out;
    }();
    return names;
}

std::optional<std::vector<ScreenWalk::Step>> ScreenWalk::StepsTo(const std::string& screen) {
    const Screen* s = Find(screen);
    if (!s) return std::nullopt;
    return s->steps;
}

std::optional<std::string> ScreenWalk::StateOf(const std::string& screen) {
    const Screen* s = Find(screen);
    if (!s) return std::nullopt;
    return std::string(s->state);
}

bool ScreenWalk::LaterInMatch(const std::string& screen) {
    const Screen* s = Find(screen);
    return s && s->laterInMatch;
}

std::string ScreenWalk::CurrentStatePath() {
    GameManager* controller = GameManager::Instance();
    // An empty path equals no state in the table, so a walk begun before the controller has a
    // state simply waits.
    if (!controller || !controller->Fsm || !controller->Fsm->CurrentState()) return {};
    std::string path = controller->Fsm->CurrentState()->StateName();
    // A hierarchical state's name ends in a line break when it has no sub-state yet.
    while (!path.empty() && path.back() == '\n') path.pop_back();
    return path;
}

ScreenWalk::ScreenWalk(const std::string& screen, engine::UISystem& ui, engine::InputScriptPlayer::Deliver deliver)
    : screen_(screen), ui_(ui), deliver_(std::move(deliver)) {
    const Screen* s = Find(screen);
    if (!s) throw std::invalid_argument("no screen named '" + screen + "'");
    steps_ = s->steps;
    answers_ = s->answers;
    target_ = s->state;
    targetControl_ = s->control;
    watched_ = s->watched;
}

void ScreenWalk::CollectInput() { Advance(); }

// Called on each Advance() of a watched walk, so a value written to the flag in between lasts
// until the next call at most. Until the machine holds the match state there is nothing to set,
// and the call does nothing.
void ScreenWalk::WatchTheMatch() {
    GameManager* controller = GameManager::Instance();
    if (!controller || !controller->Fsm || !controller->Fsm->ContainsState(StateKey::Of<GameOnMainState>())) return;
    controller->Fsm->GetState<GameOnMainState>()->IsHomeTeamUserControlled = false;
}

bool ScreenWalk::Ready(const Step& step) {
    if (step.action.rfind(kClick, 0) != 0) return true;
    engine::Selectable* control = ui_.FindActiveControl(step.action.substr(kClick.size()));
    if (!control || !control->IsInteractable()) return false;
    const std::optional<engine::UIRect> rect = ui_.ScreenRectOf(*control);
    // Being active and interactable is not enough: with a panel over the button, the hit at its
    // centre is the panel and a click would go there, so the step keeps waiting.
    return rect && ui_.HitTest(rect->center().x, rect->center().y) == control;
}

bool ScreenWalk::AtTarget() {
    if (CurrentStatePath() != target_) return false;
    // Borrows the click test of Ready() by wrapping the control in a step; that step is only
    // tested, not pressed.
    return targetControl_.empty() || Ready({target_, std::string(kClick) + targetControl_});
}

void ScreenWalk::Press(const Step& step) {
    // The script becomes, say, "0 click BtnSettings": due at time 0, so the Update(0.0) below
    // plays the press in this same frame. The player stays in pressing_ for the next Advance() to
    // release.
    pressing_.emplace(engine::InputScript::Parse("0 " + step.action, "the walk to " + screen_), ui_, deliver_);
    pressing_->Update(0.0);
}

// The order of the checks matters: a pending release goes first, then the target, then the next
// press.
void ScreenWalk::Advance() {
    if (watched_) WatchTheMatch();
    if (pressing_) {
        // Releases what the last step pressed.
        pressing_->Update(0.0);
        // The release takes this frame for itself, and it precedes the reached() check so that the
        // target cannot be declared while a press is still held.
        pressing_.reset();
        return;
    }
    if (reached()) return;
    // Tested before the steps and regardless of how many are left, so a walk that finds itself at
    // its screen stops there and presses nothing more.
    if (AtTarget()) {
        reachedAt_ = engine::Time::unscaledTime();
        return;
    }
    const std::string state = CurrentStatePath();
    const Step* due = nullptr;
    // Only the step at next_ is considered. If its state or control is not there yet, later steps
    // are not tried in its place.
    if (next_ < steps_.size() && state == steps_[next_].state && Ready(steps_[next_])) due = &steps_[next_];
    // The first answer that fits wins. Answers are not used up: after BtnRestart the tap screen of
    // the new match is answered by the same tap again.
    if (!due && next_ == steps_.size())
        for (const Step& answer : answers_)
            if (state == answer.state && Ready(answer)) {
                due = &answer;
                break;
            }
    if (!due) {
        settledFrames_ = 0;
        return;
    }
    // The same screen for a few frames before the press.
    const std::string on = state + "|" + due->action;
    if (on != settledOn_) {
        settledOn_ = on;
        settledFrames_ = 0;
    }
    // With kSettleFrames at 2, the first two calls that find the same state and action return here
    // and the third presses. A change of either starts the count again.
    if (++settledFrames_ <= kSettleFrames) return;
    settledFrames_ = 0;
    settledOn_.clear();
    // Only a step from the sequence moves next_ on. An answer lives in another vector, so its
    // address never equals this one. steps_ does not change, so due still points at the right step
    // after the increment.
    if (due == (next_ < steps_.size() ? &steps_[next_] : nullptr)) ++next_;
    Press(*due);
}
