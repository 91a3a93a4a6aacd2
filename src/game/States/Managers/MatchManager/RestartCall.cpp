#include "game/States/Managers/MatchManager/RestartCall.h"

#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"

namespace match {

void RemindTeamsToStop(MatchManager& m) {
    m.TeamAway()->Invoke_OnMessagedToStop();
    m.TeamHome()->Invoke_OnMessagedToStop();
}

}  // namespace match
