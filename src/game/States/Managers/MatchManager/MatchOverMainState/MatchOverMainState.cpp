/*
 * Works out the result as text from both teams' goals and sends it out with the event raised on
 * entry.
 */
#include "game/States/Managers/MatchManager/MatchOverMainState/MatchOverMainState.h"

#include "game/Entities/Team.h"
#include "game/Utilities/ActionUtility.h"

namespace match {

namespace {

std::string UserResult(int userGoals, int otherGoals) {
    if (userGoals > otherGoals) return "You Won";
    if (userGoals < otherGoals) return "You Lost";
    return "Draw";
}

}  // namespace

// A user's side decides the wording: at home 2, away 1, a user playing away gets "You Lost", while
// with no user it is "Home Team Won". The away side is checked first, so it gives the viewpoint if
// both are the user's.
std::string MatchOverMainState::ResultText(const MatchManager& m) {
    const Team& away = *m.TeamAway();
    const Team& home = *m.TeamHome();
    if (away.IsUserControlled()) return UserResult(away.Goals, home.Goals);
    if (home.IsUserControlled()) return UserResult(home.Goals, away.Goals);
    if (home.Goals > away.Goals) return "Home Team Won";
    if (away.Goals > home.Goals) return "Away Team Won";
    return "Draw";
}

void MatchOverMainState::Enter() {
    MatchManagerState::Enter();
    ActionUtility::Invoke_Action<std::string>(ResultText(*Owner()), Owner()->OnEnterMatchOverState);
}

void MatchOverMainState::Exit() {
    MatchManagerState::Exit();
    ActionUtility::Invoke_Action(Owner()->OnExitMatchOverState);
}

}  // namespace match
