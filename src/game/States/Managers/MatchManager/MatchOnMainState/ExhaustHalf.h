#pragma once
// The ball is in play and the clock runs. Play stops for a goal, a ball over a touch line
// or goal line, the end of the half, or a pause. A ball found far beyond a line that no
// volume reported (it left while play was stopped, or was flung through) is called out over
// that line, so that the match cannot run on with the ball somewhere out of the stadium.

#include "engine/core/Math.h"
#include "engine/core/Tasks.h"
#include "engine/core/WeakRef.h"
#include "game/States/Managers/MatchManager/MatchManagerState.h"

class Team;
class ThrowInTrigger;
class TimeManager;

namespace match::match_on {

class ExhaustHalf : public MatchManagerState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // How far beyond a touch line or goal line the ball must be to count as lost: beyond
    // the volumes on the lines, which report a ball going out in the ordinary way.
    static constexpr float kLostBeyondLine = 15.0f;

    // The clock loop started on entry.
    engine::TaskHandle executingCoroutine;

private:
    // The clock this half listens to, so that leaving unsubscribes from that one and not
    // from whatever a new look-up finds then (another scene's, or none).
    engine::WeakRef<TimeManager> _clock;

    void Instance_OnGoalScored();
    void Instance_OnThrowIn(engine::Vec3 position);
    void Instance_OnCornerGoalKick(Team* team, engine::Vec3 position);
    void Instance_OnTick(int minutes, int seconds);
    void Instance_OnMatchPaused();
    // Calls a ball lost beyond a line out over it; says whether it did.
    bool CallLostBallOut();
    // Where the touch line is that `trigger` covers (its face towards the pitch), along x.
    static float TouchLineX(const ThrowInTrigger& trigger);
};

}  // namespace match::match_on
