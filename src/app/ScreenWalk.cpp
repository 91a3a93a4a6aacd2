#include "ScreenWalk.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "game/Managers/GameManager.h"
#include "game/StateMachine/IState.h"
#include "game/StateMachines/GameManagerFSM.h"

namespace {

constexpr const char* kWaiting = "InitMainState\nWaitForContinueInstruction";
constexpr const char* kHome = "HomeMainState";
constexpr const char* kSelectTeams = "PrepareForMatchMainState\nSelectTeams";
constexpr const char* kSelectKits = "PrepareForMatchMainState\nSelectTeamsKits";
constexpr const char* kPreMatch = "PrepareForMatchMainState\nPreMatch\nPreMatchMatchInfo";

struct Screen {
    const char* name;
    const char* state;
    std::vector<ScreenWalk::Step> steps;
};

const std::vector<Screen>& Screens() {
    using Step = ScreenWalk::Step;
    // A tap near the top, clear of every control: a touch counts as any key, and after
    // pointing the screens show no keyboard focus.
    const Step anyKey{kWaiting, "tap 0.5 0.04"};
    const Step kickOff{kHome, "click BtnKickOff"};
    const Step toKits{kSelectTeams, "click _btnContinue"};
    const Step toPreMatch{kSelectKits, "click _btnContinue"};
    static const std::vector<Screen> screens = {
        {"home", kHome, {anyKey}},
        {"settings", "SettingsMainState", {anyKey, {kHome, "click BtnSettings"}}},
        {"trophy", "TrophyMainState", {anyKey, {kHome, "click BtnTrophy"}}},
        {"exit", "ExitMainState", {anyKey, {kHome, "click BtnExit"}}},
        {"select-teams", kSelectTeams, {anyKey, kickOff}},
        {"select-kits", kSelectKits, {anyKey, kickOff, toKits}},
        {"pre-match", kPreMatch, {anyKey, kickOff, toKits, toPreMatch}},
        {"match-settings", "PrepareForMatchMainState\nPreMatch\nPreMatchMatchSettings",
         {anyKey, kickOff, toKits, toPreMatch, {kPreMatch, "click BtnMatchSettings"}}},
        {"team-management", "PrepareForMatchMainState\nPreMatch\nPreMatchTeamManagement",
         {anyKey, kickOff, toKits, toPreMatch, {kPreMatch, "click BtnTeamManagement"}}},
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

std::string ScreenWalk::CurrentStatePath() {
    GameManager* controller = GameManager::Instance();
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
    target_ = s->state;
}

void ScreenWalk::CollectInput() { Advance(); }

void ScreenWalk::Advance() {
    if (pressing_) {
        // Releases what the last step pressed.
        pressing_->Update(0.0);
        pressing_.reset();
        return;
    }
    if (reached()) return;
    const std::string state = CurrentStatePath();
    if (next_ == steps_.size()) {
        if (state == target_) reachedAt_ = engine::Time::unscaledTime();
        return;
    }
    const Step& step = steps_[next_];
    if (state != step.state) {
        settledFrames_ = 0;
        return;
    }
    if (++settledFrames_ <= kSettleFrames) return;
    settledFrames_ = 0;
    ++next_;
    pressing_.emplace(engine::InputScript::Parse("0 " + step.action, "the walk to " + screen_), ui_, deliver_);
    pressing_->Update(0.0);
}
