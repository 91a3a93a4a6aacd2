/*
 * Takes the game from its waiting or home screen into a chosen match. Each CollectInput call moves
 * at most one step, picked by the current state path: fill in the GameManager's selection and
 * switch state, tap the start screen, then note the time once play is reached. The flags sent_ and
 * tapped_ keep the first two steps from repeating.
 */
#include "MatchShortcut.h"

#include <stdexcept>

#include "ScreenWalk.h"
#include "engine/core/Time.h"
#include "engine/platform/InputScript.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Managers/GameManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/States/Managers/GameManager/GameOnMainState/GameOnMainState.h"

namespace {
constexpr const char* kWaiting = "InitMainState\nWaitForContinueInstruction";
constexpr const char* kTapToStart = "GameOnMainState\nInitMainState\nWaitForContinueToMatchOnInstruction";
// Compared as a prefix, unlike the other paths, so it matches whichever sub-state of play is
// current.
constexpr const char* kInPlay = "GameOnMainState\nMatchInPlayMainState";
constexpr const char* kHome = "HomeMainState";

// An empty name takes the first index that isn't `other`: with -1 that is 0, and with home at 0
// the away side gets 1. A given name ignores `other`. No match, or an empty name with no team
// left, throws.
int IndexOf(const GameManager::TeamList& teams, const std::string& shortName, int other) {
    for (int i = 0; i < static_cast<int>(teams.size()); ++i) {
        const ScriptableTeam& t = *teams[static_cast<std::size_t>(i)];
        if (shortName.empty() ? i != other : t.ShortName() == shortName) return i;
    }
    throw std::invalid_argument("no team with the short name '" + shortName + "'");
}

// Kits count from 0: a team with two accepts 0 and 1, and 2 throws.
void CheckKit(const ScriptableTeam& team, int kit) {
    if (kit < 0 || kit >= static_cast<int>(team.Kits().size()))
        throw std::invalid_argument("team '" + team.ShortName() + "' has no kit " + std::to_string(kit));
}
}  // namespace

MatchShortcut::MatchShortcut(MatchShortcutChoice choice, engine::UISystem& ui,
                             engine::InputScriptPlayer::Deliver deliver)
    : choice_(std::move(choice)), ui_(ui), deliver_(std::move(deliver)) {}

// Both teams and both kits are checked before the first assignment, so a bad choice throws with
// the controller's selection untouched.
void MatchShortcut::Choose(GameManager& c, const MatchShortcutChoice& choice) {
    const int home = IndexOf(c.TeamsData, choice.home, -1);
    const int away = IndexOf(c.TeamsData, choice.away, home);
    CheckKit(*c.TeamsData[static_cast<std::size_t>(home)], choice.homeKit);
    CheckKit(*c.TeamsData[static_cast<std::size_t>(away)], choice.awayKit);
    // The player's side is the home team, the computer's the away team.
    c.SelectedUserTeamId = home;
    c.SelectedCpuTeamId = away;
    c.SelectedUserTeamKitId = choice.homeKit;
    c.SelectedCpuTeamKitId = choice.awayKit;
    c.MatchDayMatchSettings = MatchSettingsDto(true, choice.halfLength, choice.difficulty);
    c.UserTeamMatchDayTeam = c.TeamsData[static_cast<std::size_t>(home)];
    c.CpuTeamMatchDayTeam = c.TeamsData[static_cast<std::size_t>(away)];
}

void MatchShortcut::CollectInput() { Advance(); }

void MatchShortcut::Advance() {
    // A tap begun in the previous call gets one more update before its script is dropped.
    if (pressing_) {
        pressing_->Update(0.0);
        pressing_.reset();
    }
    const std::string state = ScreenWalk::CurrentStatePath();
    GameManager* controller = GameManager::Instance();
    if (started()) {
        // Restarts keep the shortcut's match as it was; once the player has quit to the
        // home screen, the next match is the player's own.
        if (choice_.watch && !handedBack_ && state == kHome && controller && controller->Fsm) {
            // Done once only, so later visits to the home screen leave the setting alone.
            handedBack_ = true;
            controller->Fsm->GetState<game_manager::GameOnMainState>()->IsHomeTeamUserControlled = true;
        }
        return;
    }
    // A key pressed while the game was starting may already have passed the waiting screen:
    // the home screen is just as good a place to start the match from.
    if (!sent_ && (state == kWaiting || state == kHome) && controller && controller->Fsm) {
        // Set before Choose, so a choice that throws isn't tried again on a later call.
        sent_ = true;
        Choose(*controller, choice_);
        using game_manager::GameOnMainState;
        // Written before the state change, so the match state is entered with it in place.
        controller->Fsm->GetState<GameOnMainState>()->IsHomeTeamUserControlled = !choice_.watch;
        controller->Fsm->ChangeState<GameOnMainState>();
    } else if (!tapped_ && state == kTapToStart) {
        tapped_ = true;
        pressing_.emplace(engine::InputScript::Parse("0 tap 0.5 0.04", "the match shortcut"), ui_, deliver_);
        pressing_->Update(0.0);
    } else if (tapped_ && state.rfind(kInPlay, 0) == 0) {
        // Unscaled time, so the game's time scale doesn't affect it.
        startedAt_ = engine::Time::unscaledTime();
    }
}
