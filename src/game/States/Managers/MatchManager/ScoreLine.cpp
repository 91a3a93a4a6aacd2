/*
 * Builds the score text in one shared layout; the two public functions differ only in which form
 * of the team names they pass. Goals are read at the moment of the call, so the string does not
 * follow later goals.
 */
#include "game/States/Managers/MatchManager/ScoreLine.h"

#include "game/Data/InGameScriptableTeam.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"

namespace match {
namespace {

// The two counts are both ints and would swap silently: away goals come first.
std::string Compose(const std::string& awayName, int awayGoals, int homeGoals, const std::string& homeName) {
    return awayName + "    " + std::to_string(awayGoals) + "-" + std::to_string(homeGoals) + "    " + homeName;
}

}  // namespace

std::string ScoreLineWithShortNames(const MatchManager& m) {
    return Compose(m.AwayTeamData()->ShortName(), m.TeamAway()->Goals, m.TeamHome()->Goals,
                   m.HomeTeamData()->ShortName());
}

std::string ScoreLineWithFullNames(const MatchManager& m) {
    return Compose(m.AwayTeamData()->Name(), m.TeamAway()->Goals, m.TeamHome()->Goals, m.HomeTeamData()->Name());
}

}  // namespace match
