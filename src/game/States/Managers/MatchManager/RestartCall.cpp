#include "game/States/Managers/MatchManager/RestartCall.h"

#include "engine/core/Time.h"
#include "game/Entities/Team.h"
#include "game/Managers/MatchManager.h"

namespace match {

void RemindTeamsToStop(MatchManager& m) {
    m.TeamAway()->Invoke_OnMessagedToStop();
    m.TeamHome()->Invoke_OnMessagedToStop();
}

bool RestartCallDue(MatchManager& m, bool& hasInvokedCall, float& waitTime, float& callRepeatWaitTime) {
    const float dt = engine::Time::deltaTime();
    if (hasInvokedCall) {
        // A team that was still busy when play stopped never heard the stop or the call.
        callRepeatWaitTime -= dt;
        if (callRepeatWaitTime >= 0.0f) return false;
        callRepeatWaitTime = RestartCallRepeatInterval;
        RemindTeamsToStop(m);
        return true;
    }
    waitTime -= dt;
    if (waitTime >= 0.0f) return false;
    hasInvokedCall = true;
    callRepeatWaitTime = RestartCallRepeatInterval;
    return true;
}

}  // namespace match
